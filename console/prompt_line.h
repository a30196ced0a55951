#pragma once
// The line prompt: the prompt, "? ", a typed line with echo and Backspace, Enter; answers that
// do not fit are met with "Redo from start" and the same prompt again, in the same place. A
// character the files cannot hold (keys::kUnheldCharacter) is refused with the bell.
#include <optional>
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
//
// The prompt is written at the cursor and, after a refused answer, asked again at that same
// place, the old answer blanked. "Redo from start" stands meanwhile on messageRow, under the
// prompt's first column; with kRowBelowPrompt, on the row below the one the answer is typed on,
// except that an answer on row 23 has it on row 22 and one on row 24 or 25 on row 23, so that it
// stays on the rows 1 to 23 the programs write. A good answer takes the message away again,
// putting back what it covered, and leaves the cursor in column 1 of the row below the answer.
// The typed line may run on across rows, but never past the end of row 23 (of the answer's own
// row, when that is 24 or 25), so that the screen never scrolls; what a refused line covered
// comes back.
inline constexpr int kRowBelowPrompt = 0;
Bytes PromptLine(Console& con, std::string_view prompt, PromptKind kind = PromptKind::Text,
                 int messageRow = kRowBelowPrompt);

// PromptLine where Esc leaves the question: nullopt, what the typed line covered put back.
std::optional<Bytes> PromptLineOrEsc(Console& con, std::string_view prompt,
                                     PromptKind kind = PromptKind::Text,
                                     int messageRow = kRowBelowPrompt);

// PromptLine for a number, as its value; an empty line gives 0.
double PromptNumber(Console& con, std::string_view prompt, int messageRow = kRowBelowPrompt);

}  // namespace console
