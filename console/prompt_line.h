#pragma once
// The line prompt: the prompt, "? ", a typed line with echo and Backspace, Enter; answers that
// do not fit are met with "Redo from start" and the same prompt again.
#include <string_view>

#include "console/console.h"

namespace console {

enum class PromptKind { Text, Number, Field };

// Text: leading blanks dropped; a quoted answer is the text between its quotes (nothing but
// blanks may follow the closing one); otherwise the answer without trailing blanks, and it
// may hold no comma. Number: the one number typed, without the blanks around it, in the
// characters typed ("" for an empty line); NumberValue reads it. Field: as Text, and an
// answer not in quotes may hold no double quote either, so that the text is written to a
// delimited file and read back as one field.
Bytes PromptLine(Console& con, std::string_view prompt, PromptKind kind = PromptKind::Text);

// PromptLine for a number, as its value; an empty line gives 0.
double PromptNumber(Console& con, std::string_view prompt);

}  // namespace console
