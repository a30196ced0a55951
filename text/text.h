#pragma once
// Text as the programs see it: byte strings in code page 437, compared by byte value.
#include <cstddef>
#include <string>
#include <string_view>

namespace console {

using Bytes = std::string;

// Changes only the letters a to z.
Bytes Upper(std::string_view text);
// Removes trailing blanks (code 32) only; zero bytes and tabs stay.
Bytes TrimRight(std::string_view text);
// Left-justified, cut or filled with blanks to the width.
Bytes FixedText(std::string_view text, std::size_t width);

}  // namespace console
