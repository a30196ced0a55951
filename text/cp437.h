#pragma once
// Code page 437 glyphs as Unicode; used only when a row is rendered or dumped.
#include <optional>
#include <string>

namespace console {

// The glyph of the byte as UTF-8; code 0 is a blank, 1 to 31 and 127 are their pictures.
const std::string& Cp437ToUtf8(unsigned char byte);
char32_t Cp437ToUnicode(unsigned char byte);
// The ASCII stand-in shown when the terminal cannot show the glyph (a non-UTF-8 locale).
char Cp437ToAscii(unsigned char byte);
// The byte whose glyph is this code point, if any (typed characters outside ASCII).
std::optional<unsigned char> UnicodeToCp437(char32_t codePoint);

}  // namespace console
