/*
 * Table-driven checks of how KeyDecoder turns terminal bytes into keys. Each row of the table
 * gives the reads, whether the Esc delay passes between them, and the keys expected; DecodeChunks
 * plays a row through a fresh decoder with Feed and Expire and gathers the keys. One test runs the
 * rows as written and another replays the rows without pauses one byte per read, so a new row is
 * usually covered twice. Two more tests cover a sequence arriving piece by piece, without Expire,
 * and single-byte terminals.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_codes.h"

namespace console {
namespace {

// An extended key is two bytes, a NUL and then the scan code. The braces build it from a list of
// characters, which keeps the leading NUL; a plain literal starting with NUL would convert to an
// empty string. The cast is needed because braces refuse to narrow an int.
Bytes Ext(int scan) { return Bytes{'\0', static_cast<char>(scan)}; }
const Bytes kEsc = "\x1b";
// Expected both for a well-formed character that has no byte in the code page and for malformed
// UTF-8.
const Bytes kUnheld = keys::kUnheldCharacter;

struct Case {
  const char* name;
  std::vector<std::string> chunks;  // arriving one read at a time
  bool idleBetween;                 // the Esc delay passes after each chunk
  // The keys in order, whichever read or expiry delivered them. An empty list means the input must
  // be swallowed without a key.
  std::vector<Bytes> keys;
};

// Feeds the chunks; the Esc delay always passes after the last one.
DecodedKeys DecodeChunks(const Case& c, bool utf8 = true) {
  // A new decoder for each call, so that bytes left waiting by one case cannot change the next.
  KeyDecoder decoder(utf8);
  DecodedKeys all;
  auto take = [&](DecodedKeys d) {
    all.keys.insert(all.keys.end(), d.keys.begin(), d.keys.end());
  };
  for (std::size_t i = 0; i < c.chunks.size(); ++i) {
    take(decoder.Feed(c.chunks[i]));
    // Feed holds back a lone Esc because it may start a sequence, so without the last Expire that
    // key would never come out. With idleBetween set, "\x1b" then "[" gives two keys; without it
    // the same bytes would be taken as the start of a sequence.
    if (c.idleBetween || i + 1 == c.chunks.size()) take(decoder.Expire());
  }
  // Once the delay has passed nothing may be left waiting, whether the pending bytes became a key
  // or were dropped.
  EXPECT_FALSE(decoder.Pending()) << c.name;
  return all;
}

const std::vector<Case>& Cases() {
  // Built once, on the first call, and shared by the tests that loop over it. A literal is cut in
  // two where a hex digit follows an escape: "\x1b" "1" written as one would read the 1 as part of
  // the escape. Ctrl space uses the counted constructor because a literal would end at its NUL.
  static const std::vector<Case> cases = {
      // Ordinary keys and the control keys the programs test.
      {"letters keep their case", {"xP1 "}, false, {"x", "P", "1", " "}},
      {"enter as CR", {"\r"}, false, {"\r"}},
      {"enter as LF", {"\n"}, false, {"\r"}},
      {"tab", {"\t"}, false, {"\t"}},
      {"backspace both ways", {"\x08\x7f"}, false, {"\x08", "\x7f"}},
      {"ctrl letter", {"\x01"}, false, {"\x01"}},
      {"ctrl space", {std::string(1, '\0')}, false, {Ext(3)}},

      // Esc alone, and Esc followed by something.
      {"esc alone", {"\x1b"}, false, {kEsc}},
      {"esc then letter after the delay", {"\x1b", "x"}, true, {kEsc, "x"}},
      {"esc then bracket after the delay", {"\x1b", "["}, true, {kEsc, "["}},
      {"esc twice after the delay", {"\x1b", "\x1b"}, true, {kEsc, kEsc}},
      {"esc twice at once", {"\x1b\x1b"}, false, {kEsc, kEsc}},
      {"esc then enter at once", {"\x1b\r"}, false, {kEsc, "\r"}},
      {"esc twice then a letter", {"\x1b\x1bx"}, false, {kEsc, kEsc, "x"}},
      {"esc three times", {"\x1b\x1b\x1b"}, false, {kEsc, kEsc, kEsc}},
      {"esc then a letter at once", {"\x1bx"}, false, {kEsc, "x"}},
      {"alt arrow rxvt", {"\x1b\x1b[A"}, false, {Ext(152)}},
      {"alt f1 rxvt", {"\x1b\x1bOP"}, false, {Ext(104)}},
      {"esc before an unknown sequence", {"\x1b\x1b[2J" "a"}, false, {kEsc, "a"}},
      {"esc then a capital at once", {"\x1bQ"}, false, {kEsc, "Q"}},
      {"esc then a digit at once", {"\x1b" "1"}, false, {kEsc, "1"}},
      {"esc then a digit in a later read", {"\x1b", "2"}, false, {kEsc, "2"}},

      // Cursor keys in the normal and application forms.
      {"arrows csi", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, false, {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"arrows ss3", {"\x1bOA\x1bOB\x1bOC\x1bOD"}, false, {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"home end xterm", {"\x1b[H\x1b[F\x1bOH\x1bOF"}, false, {Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"home end linux and tmux", {"\x1b[1~\x1b[4~"}, false, {Ext(71), Ext(79)}},
      {"home end rxvt", {"\x1b[7~\x1b[8~"}, false, {Ext(71), Ext(79)}},
      {"ins del pgup pgdn", {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}, false,
       {Ext(82), Ext(83), Ext(73), Ext(81)}},
      {"keypad in application mode", {"\x1bOM\x1bOp\x1bOy\x1bOn"}, false, {"\r", "0", "9", "."}},

      // Function keys of xterm, rxvt and the linux console.
      {"f1-f4 ss3", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, false, {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"f1-f5 rxvt", {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~"}, false,
       {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
      {"f1-f5 linux console", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}, false,
       {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
      {"f6-f10", {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"}, false,
       {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
      {"f11 f12", {"\x1b[23~\x1b[24~"}, false, {Ext(133), Ext(134)}},

      // Modifiers.
      {"ctrl arrows xterm", {"\x1b[1;5D\x1b[1;5C"}, false, {Ext(115), Ext(116)}},
      {"shift arrow is the arrow", {"\x1b[1;2A"}, false, {Ext(72)}},
      {"alt arrow", {"\x1b[1;3B"}, false, {Ext(154)}},
      {"ctrl pgdn", {"\x1b[6;5~"}, false, {Ext(118)}},
      {"shift f1 xterm", {"\x1b[1;2P"}, false, {Ext(84)}},
      {"ctrl f5", {"\x1b[15;5~"}, false, {Ext(98)}},
      {"shift f12", {"\x1b[24;2~"}, false, {Ext(136)}},
      {"ctrl f1 older ss3", {"\x1bO5P"}, false, {Ext(94)}},
      {"rxvt shift and ctrl", {"\x1b[a\x1bOd\x1b[5^\x1b[2$"}, false,
       {Ext(72), Ext(115), Ext(132), Ext(82)}},
      {"shift tab", {"\x1b[Z"}, false, {Ext(15)}},

      // Sequences cut between reads are joined while the delay has not passed.
      {"split after esc", {"\x1b", "[A"}, false, {Ext(72)}},
      {"split after bracket", {"\x1b[", "6~"}, false, {Ext(81)}},
      {"split in parameters", {"\x1b[1;", "5C", "x"}, false, {Ext(116), "x"}},
      {"split ss3", {"\x1bO", "P"}, false, {Ext(59)}},
      {"split linux f-key", {"\x1b[[", "A"}, false, {Ext(59)}},
      {"split utf-8", {"\xc3", "\xa9"}, false, {std::string(1, char(130))}},

      // Unknown sequences are dropped whole, never delivered as characters.
      {"unknown tilde number", {"\x1b[99~q"}, false, {"q"}},
      {"unknown final", {"\x1b[2J" "a"}, false, {"a"}},
      {"focus report", {"\x1b[I\x1b[O"}, false, {}},
      {"private parameters", {"\x1b[?1;2c" "b"}, false, {"b"}},
      {"intermediate byte", {"\x1b[2 q" "c"}, false, {"c"}},
      {"unknown ss3", {"\x1bOz" "d"}, false, {"d"}},
      {"sequence broken by another", {"\x1b[1\x1b[A"}, false, {Ext(72)}},
      {"unfinished sequence expires", {"\x1b[1;5"}, false, {}},
      {"unfinished ss3 expires", {"\x1bO"}, false, {}},

      // Typed characters outside ASCII.
      {"accented letters", {"\xc3\xa9\xc3\xb1\xc3\xbc\xc2\xbd"}, false,
       {std::string(1, char(130)), std::string(1, char(164)), std::string(1, char(129)),
        std::string(1, char(171))}},
      {"box glyph", {"\xe2\x95\x94"}, false, {std::string(1, char(201))}},
      // A character without a byte of the code page is one key of its own, however many bytes
      // it takes, so that the field it is typed into refuses it with one bell.
      {"no code page byte", {"\xe2\x82\xac" "a"}, false, {kUnheld, "a"}},
      {"letters the code page lacks", {"ÈÊËØø"}, false, {kUnheld, kUnheld, kUnheld, kUnheld, kUnheld}},
      {"a name in kanji", {"山田太郎"}, false, {kUnheld, kUnheld, kUnheld, kUnheld}},
      {"emoji", {"\xf0\x9f\x98\x80"}, false, {kUnheld}},
      {"emoji between letters", {"a😀b"}, false, {"a", kUnheld, "b"}},
      {"arrow glyph is not esc", {"\xe2\x86\x90"}, false, {kUnheld}},
      {"stray continuation byte", {"\x80z"}, false, {kUnheld, "z"}},
      {"overlong form", {"\xc0\xa9"}, false, {kUnheld}},
      {"surrogate", {"\xed\xa0\x80" "q"}, false, {kUnheld, "q"}},
      {"past the last code point", {"\xf4\x90\x80\x80"}, false, {kUnheld}},
      {"broken character", {"\xc3" "a"}, false, {kUnheld, "a"}},
      {"character cut short expires", {"\xe2\x95"}, false, {kUnheld}},
      {"character cut short then esc", {"\xe2\x95", "\x1b"}, true, {kUnheld, kEsc}},
  };
  return cases;
}

TEST(KeyDecoder, DecodesTable) {
  for (const Case& c : Cases()) {
    const DecodedKeys got = DecodeChunks(c);
    // Comparing whole lists also catches extra, missing or reordered keys, and the name tells
    // which row failed.
    EXPECT_EQ(got.keys, c.keys) << c.name;
  }
}

TEST(KeyDecoder, EveryCaseSurvivesBeingSplitAtEveryByte) {
  // A terminal may deliver any sequence in pieces; without a pause the keys must not change.
  for (const Case& c : Cases()) {
    // Rows with pauses depend on where the delay passes. Joined without it, Esc and a later "["
    // would turn into the start of a sequence.
    if (c.idleBetween) continue;
    std::string whole;
    // The reads are joined first, so that rows already split by hand are also cut at every byte.
    for (const auto& chunk : c.chunks) whole += chunk;
    std::vector<std::string> bytes;
    // The counted constructor keeps a NUL byte as a read of length one, which the ctrl space row
    // needs.
    for (char b : whole) bytes.push_back(std::string(1, b));
    // The expected keys are left empty because DecodeChunks does not look at them; the comparison
    // below uses the original row. The delay passes only after the last byte, so "\x1b[1;5D"
    // arrives as six reads and must still give the single key Ext(115).
    const DecodedKeys got = DecodeChunks(Case{c.name, bytes, false, {}});
    EXPECT_EQ(got.keys, c.keys) << c.name;
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.Feed("\x1b").keys.empty());
  // Pending tells the caller that bytes are held back, which an empty key list alone does not
  // show: a dropped sequence gives no keys either.
  EXPECT_TRUE(decoder.Pending());
  EXPECT_TRUE(decoder.Feed("[").keys.empty());
  // Esc, "[" and "5~" came in three reads and make one page up key. Expire is not called here, so
  // the final byte alone must complete the sequence.
  EXPECT_EQ(decoder.Feed("5~").keys, std::vector<Bytes>{Ext(73)});
  EXPECT_FALSE(decoder.Pending());
}

// With utf8 off each byte is a character by itself: 0xe9 gives 130 at once, the key that takes the
// two bytes 0xc3 0xa9 in UTF-8. Six bytes must therefore give six keys.
TEST(KeyDecoder, Latin1TerminalsSendSingleBytes) {
  // The currency sign has no byte, nor has a C1 control.
  const Case c{"latin-1", {"\xe9\xf1\xfc\xbd\xa4\x85"}, false,
               {std::string(1, char(130)), std::string(1, char(164)), std::string(1, char(129)),
                std::string(1, char(171)), kUnheld, kUnheld}};
  const DecodedKeys got = DecodeChunks(c, /*utf8=*/false);
  EXPECT_EQ(got.keys, c.keys);
}

}  // namespace
}  // namespace console
