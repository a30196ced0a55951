#include "text/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <set>

namespace console {
namespace {

// wcwidth and mbrtowc follow the LC_CTYPE locale, so a UTF-8 one must be set first. It applies to
// the whole process and is put back to "C" at the end for the tests that follow.
TEST(Cp437, EveryByteIsOneVisibleGlyph) {
  // Control pictures included: no byte may reach the terminal as a control character, and
  // every glyph must take one column or the rows would shift.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Cp437ToUnicode(static_cast<unsigned char>(b));
    EXPECT_GE(cp, 0x20u) << b;
    // Keeps out DEL and the C1 controls; 0xA0, the no-break space, is still allowed.
    EXPECT_FALSE(cp >= 0x7F && cp < 0xA0) << b;
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp)), 1) << b;
    // The UTF-8 form decodes back to the same code point.
    const std::string& utf8 = Cp437ToUtf8(static_cast<unsigned char>(b));
    std::mbstate_t state{};
    wchar_t wc = 0;
    // mbrtowc returns the number of bytes it used, so equality with the size means exactly one
    // character with nothing left over; its error results fail here too.
    EXPECT_EQ(std::mbrtowc(&wc, utf8.data(), utf8.size(), &state), utf8.size()) << b;
    EXPECT_EQ(static_cast<char32_t>(wc), cp) << b;
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, ArrowsAndBlankAreGlyphs) {
  EXPECT_EQ(Cp437ToUtf8(0), " ");
  EXPECT_EQ(Cp437ToUtf8(17), "\u25C4");
  EXPECT_EQ(Cp437ToUtf8(24), "\u2191");
  EXPECT_EQ(Cp437ToUtf8(25), "\u2193");
  EXPECT_EQ(Cp437ToUtf8(26), "\u2192");
  EXPECT_EQ(Cp437ToUtf8(27), "\u2190");
}

TEST(Cp437, FrameCharactersOfTheScreens) {
  const std::pair<unsigned char, const char*> glyphs[] = {
      {179, "\u2502"}, {186, "\u2551"}, {187, "\u2557"}, {188, "\u255D"}, {191, "\u2510"},
      {192, "\u2514"}, {196, "\u2500"}, {200, "\u255A"}, {201, "\u2554"}, {202, "\u2569"},
      {203, "\u2566"}, {204, "\u2560"}, {205, "\u2550"}, {217, "\u2518"}, {218, "\u250C"},
      {185, "\u2563"}, {176, "\u2591"}, {219, "\u2588"},
  };
  for (auto [byte, glyph] : glyphs) EXPECT_EQ(Cp437ToUtf8(byte), glyph) << int(byte);
}

// The sweep starts at 1 because byte 0 is shown as a blank, the glyph of byte 32, and so cannot
// come back as itself.
TEST(Cp437, EveryByteRoundTrips) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    const char32_t cp = Cp437ToUnicode(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(cp).second) << "two bytes share a glyph: " << b;
    EXPECT_EQ(UnicodeToCp437(cp), std::optional<unsigned char>(b)) << b;
  }
  EXPECT_EQ(UnicodeToCp437(0x20AC), std::nullopt);  // euro sign
  EXPECT_EQ(UnicodeToCp437(0x1F600), std::nullopt);
}

TEST(Cp437, AsciiStandInsArePrintableAscii) {
  for (int b = 0; b < 256; ++b) {
    const char c = Cp437ToAscii(static_cast<unsigned char>(b));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
    if (b >= 32 && b < 127) {
      EXPECT_EQ(c, b);
    }
  }
  const std::pair<unsigned char, char> standIns[] = {
      {0, ' '},   {179, '|'}, {186, '|'}, {196, '-'}, {205, '-'}, {201, '+'}, {188, '+'},
      {185, '+'}, {202, '+'}, {176, '#'}, {219, '#'}, {24, '^'},  {25, 'v'},  {26, '>'},
      {27, '<'},  {17, '<'},  {130, 'e'}, {164, 'n'}, {129, 'u'}, {255, ' '},
  };
  for (auto [byte, c] : standIns) EXPECT_EQ(Cp437ToAscii(byte), c) << int(byte);
}

}  // namespace
}  // namespace console
