/*
 * Checks that what a terminal sends for its keys comes out as the right key bytes, from the
 * capability strings to the decoded input. FromInfocmp turns pasted listings into capabilities,
 * KeyTableFrom makes a table of them, and ExpectKeys runs sample input through decoders that use
 * the table. The same samples are run again with capabilities that TerminfoKeys reads from the
 * installed database, so both sources must lead to the same keys. The later tests pin which
 * strings get into a table and how Esc, Alt and cut sequences behave beside it.
 */
#include "console/key_table.h"

#include <gtest/gtest.h>
#include <curses.h>
#include <term.h>

#include <string>
#include <vector>

#include "console/key_decoder.h"
#include "console/terminfo_keys.h"

namespace console {
namespace {

// A key without a character is two bytes, NUL and then a code, so Ext(72) is NUL followed by byte
// 72. The braces list the bytes one by one, which keeps the leading NUL; a plain C string would
// end there. Codes above 127, such as 133, need the cast to fit a char.
Bytes Ext(int scan) { return Bytes{'\0', static_cast<char>(scan)}; }
const Bytes kEsc = "\x1b";

// Capabilities as infocmp prints them ("kcuu1=\EOA, kf1=\E[[A,"): \E is Esc, ^? is Delete.
std::vector<KeyCapability> FromInfocmp(std::string_view text) {
  std::vector<KeyCapability> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t comma = text.find(',', at);
    // After the last comma, find gives npos and the count here is huge, but substr stops at the
    // end of the text. The next line then moves to the end, which finishes the loop.
    std::string_view item = text.substr(at, comma - at);
    at = comma == std::string_view::npos ? text.size() : comma + 1;
    while (!item.empty() && (item.front() == ' ' || item.front() == '\n')) item.remove_prefix(1);
    // The first '=' divides name from value, so smkx=\E[?1h\E= keeps its final '=' in the value.
    // An item with no '=' is skipped.
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) continue;
    std::string value;
    // Two-character escapes become one byte, and the extra ++i steps over their second character:
    // \EOA gives the three bytes Esc, O, A. Other escapes are copied as they stand and a comma
    // would split the value, so a pasted listing must not depend on either.
    for (std::size_t i = equals + 1; i < item.size(); ++i) {
      if (item[i] == '\\' && i + 1 < item.size() && item[i + 1] == 'E') {
        value += '\x1b', ++i;
      } else if (item[i] == '^' && i + 1 < item.size() && item[i + 1] == '?') {
        value += '\x7f', ++i;
      } else {
        value += item[i];
      }
    }
    out.push_back({std::string(item.substr(0, equals)), value});
  }
  return out;
}

// One input and the single key it must give. The input is a C string, so it cannot hold a NUL.
struct KeyCase {
  const char* input;
  Bytes expected;
};

// The name is also what the database test looks up, so it must be a real terminfo name.
struct Terminal {
  const char* name;
  const char* infocmp;  // the key capabilities of `infocmp -1 <name>`
  // May hold sequences the listing does not name, such as the cursor keys' other mode.
  std::vector<KeyCase> keys;
};

// The keys of both cursor modes: the entry names the application mode's (ESC O A), the terminal
// sends the normal mode's (ESC [ A) until told otherwise.
const std::vector<KeyCase> kBothCursorModes = {
    {"\x1bOA", Ext(72)}, {"\x1bOB", Ext(80)}, {"\x1bOC", Ext(77)}, {"\x1bOD", Ext(75)},
    {"\x1b[A", Ext(72)}, {"\x1b[B", Ext(80)}, {"\x1b[C", Ext(77)}, {"\x1b[D", Ext(75)},
};

// Takes the first list by value, so the shared constants passed to it stay unchanged.
std::vector<KeyCase> Join(std::vector<KeyCase> a, const std::vector<KeyCase>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Sequence numbers and key codes do not run in step: 21~ is code 68, while 23~ is code 133.
// Terminals whose function keys use other strings must not join this list.
const std::vector<KeyCase> kTildeKeys = {
    {"\x1b[2~", Ext(82)},  {"\x1b[3~", Ext(83)},  {"\x1b[5~", Ext(73)},  {"\x1b[6~", Ext(81)},
    {"\x1b[17~", Ext(64)}, {"\x1b[18~", Ext(65)}, {"\x1b[19~", Ext(66)}, {"\x1b[20~", Ext(67)},
    {"\x1b[21~", Ext(68)}, {"\x1b[23~", Ext(133)}, {"\x1b[24~", Ext(134)},
};

// The order counts: a later test takes linux by its index, 1. The listings are raw strings, so \E
// stays two characters for FromInfocmp to translate, while the expected inputs hold the real Esc
// byte. Built at the first call, when the constants it joins already exist.
const std::vector<Terminal>& Terminals() {
  static const std::vector<Terminal> terminals = {
      {"xterm",
       R"(kcub1=\EOD, kcud1=\EOB, kcuf1=\EOC, kcuu1=\EOA, kdch1=\E[3~, kend=\EOF, kf1=\EOP,
          kf10=\E[21~, kf11=\E[23~, kf12=\E[24~, kf13=\E[1;2P, kf2=\EOQ, kf3=\EOR, kf4=\EOS,
          kf5=\E[15~, kf6=\E[17~, kf7=\E[18~, kf8=\E[19~, kf9=\E[20~, khome=\EOH, kich1=\E[2~,
          knp=\E[6~, kpp=\E[5~, rmkx=\E[?1l\E>, smkx=\E[?1h\E=,)",
       Join(Join(kBothCursorModes, kTildeKeys),
            {{"\x1bOH", Ext(71)}, {"\x1b[H", Ext(71)}, {"\x1bOF", Ext(79)}, {"\x1b[F", Ext(79)},
             {"\x1bOP", Ext(59)}, {"\x1bOQ", Ext(60)}, {"\x1bOR", Ext(61)}, {"\x1bOS", Ext(62)},
             {"\x1b[15~", Ext(63)}})},
      {"linux",
       R"(kcub1=\E[D, kcud1=\E[B, kcuf1=\E[C, kcuu1=\E[A, kdch1=\E[3~, kend=\E[4~, kf1=\E[[A,
          kf10=\E[21~, kf11=\E[23~, kf12=\E[24~, kf13=\E[25~, kf2=\E[[B, kf3=\E[[C, kf4=\E[[D,
          kf5=\E[[E, kf6=\E[17~, kf7=\E[18~, kf8=\E[19~, kf9=\E[20~, khome=\E[1~, kich1=\E[2~,
          knp=\E[6~, kpp=\E[5~,)",
       Join(Join(kBothCursorModes, kTildeKeys),
            {{"\x1b[1~", Ext(71)}, {"\x1b[4~", Ext(79)}, {"\x1b[[A", Ext(59)},
             {"\x1b[[B", Ext(60)}, {"\x1b[[C", Ext(61)}, {"\x1b[[D", Ext(62)},
             {"\x1b[[E", Ext(63)}})},
      {"screen",
       R"(kcub1=\EOD, kcud1=\EOB, kcuf1=\EOC, kcuu1=\EOA, kdch1=\E[3~, kend=\E[4~, kf1=\EOP,
          kf10=\E[21~, kf11=\E[23~, kf12=\E[24~, kf2=\EOQ, kf3=\EOR, kf4=\EOS, kf5=\E[15~,
          kf6=\E[17~, kf7=\E[18~, kf8=\E[19~, kf9=\E[20~, khome=\E[1~, kich1=\E[2~, knp=\E[6~,
          kpp=\E[5~, rmkx=\E[?1l\E>, smkx=\E[?1h\E=,)",
       Join(Join(kBothCursorModes, kTildeKeys),
            {{"\x1b[1~", Ext(71)}, {"\x1b[4~", Ext(79)}, {"\x1bOP", Ext(59)},
             {"\x1bOQ", Ext(60)}, {"\x1bOR", Ext(61)}, {"\x1bOS", Ext(62)},
             {"\x1b[15~", Ext(63)}})},
      {"tmux-256color",
       R"(kcub1=\EOD, kcud1=\EOB, kcuf1=\EOC, kcuu1=\EOA, kdch1=\E[3~, kend=\E[4~, kf1=\EOP,
          kf10=\E[21~, kf11=\E[23~, kf12=\E[24~, kf2=\EOQ, kf3=\EOR, kf4=\EOS, kf5=\E[15~,
          kf6=\E[17~, kf7=\E[18~, kf8=\E[19~, kf9=\E[20~, khome=\E[1~, kich1=\E[2~, knp=\E[6~,
          kpp=\E[5~,)",
       Join(Join(kBothCursorModes, kTildeKeys),
            {{"\x1b[1~", Ext(71)}, {"\x1b[4~", Ext(79)}, {"\x1bOP", Ext(59)},
             {"\x1b[15~", Ext(63)}})},
      // A console whose keys share their bytes with other keys of other terminals: its F4 sends
      // what is F1 elsewhere, and its Delete key sends the character Delete.
      {"cons25",
       R"(kcub1=\E[D, kcud1=\E[B, kcuf1=\E[C, kcuu1=\E[A, kdch1=^?, kend=\E[F, kf1=\E[M,
          kf10=\E[V, kf11=\E[W, kf12=\E[X, kf2=\E[N, kf3=\E[O, kf4=\E[P, kf5=\E[Q, kf6=\E[R,
          kf7=\E[S, kf8=\E[T, kf9=\E[U, khome=\E[H, kich1=\E[L, knp=\E[G, kpp=\E[I,)",
       Join(kBothCursorModes,
            {{"\x1b[M", Ext(59)},  {"\x1b[N", Ext(60)},  {"\x1b[O", Ext(61)},
             {"\x1b[P", Ext(62)},  {"\x1b[Q", Ext(63)},  {"\x1b[R", Ext(64)},
             {"\x1b[S", Ext(65)},  {"\x1b[T", Ext(66)},  {"\x1b[U", Ext(67)},
             {"\x1b[V", Ext(68)},  {"\x1b[W", Ext(133)}, {"\x1b[X", Ext(134)},
             {"\x1b[H", Ext(71)},  {"\x1b[F", Ext(79)},  {"\x1b[L", Ext(82)},
             {"\x1b[I", Ext(73)},  {"\x1b[G", Ext(81)},  {"\x7f", "\x7f"}})},
  };
  return terminals;
}

// Every key arrives whole and, without a pause, one byte at a time.
void ExpectKeys(const KeyTable& table, const Terminal& terminal) {
  for (const KeyCase& c : terminal.keys) {
    const std::string input = c.input;
    // A new decoder for each key, so that nothing held back from one input can change the next.
    KeyDecoder whole(true, table);
    std::vector<Bytes> got = whole.Feed(input).keys;
    // Expire gives up waiting for more bytes and hands out what was held. Its keys are added to
    // the result, so a surplus key fails the comparison just as a missing one does.
    const DecodedKeys rest = whole.Expire();
    got.insert(got.end(), rest.keys.begin(), rest.keys.end());
    // The message leaves out the first byte, Esc or Delete, which would not print readably.
    EXPECT_EQ(got, std::vector<Bytes>{c.expected}) << terminal.name << " " << input.substr(1);

    KeyDecoder split(true, table);
    std::vector<Bytes> pieces;
    for (char b : input) {
      const DecodedKeys d = split.Feed(std::string(1, b));
      pieces.insert(pieces.end(), d.keys.begin(), d.keys.end());
    }
    // Expire is not called here, so the key must be out by its last byte. For ESC [ [ A the
    // decoder must also hold on at the second bracket and not settle the sequence too early.
    EXPECT_EQ(pieces, std::vector<Bytes>{c.expected})
        << terminal.name << " split " << input.substr(1);
  }
}

// Needs no installed terminfo entries: a failure here points to the table or the decoder, not to
// the machine.
TEST(KeyTable, DecodesTheKeysOfEachTerminalAsItsInfocmpListsThem) {
  for (const Terminal& terminal : Terminals())
    ExpectKeys(KeyTableFrom(FromInfocmp(terminal.infocmp)), terminal);
}

TEST(KeyTable, DecodesTheKeysOfEachTerminalFromTheTerminfoDatabase) {
  for (const Terminal& terminal : Terminals()) {
    const auto keys = TerminfoKeys(terminal.name);
    // Stops the whole test at the first missing entry, since the next statement reads the
    // optional's value.
    ASSERT_TRUE(keys.has_value()) << "no terminfo entry " << terminal.name
                                  << " (the ncurses-base package has it)";
    ExpectKeys(KeyTableFrom(*keys), terminal);
  }
}

// The order is checked too: cursor keys, Home, End, the paging and editing keys, then F1 to F12.
// The linux listing above also has kf13, which must not come back.
TEST(KeyTable, ReadsOnlyTheKeysItKnowsFromTheDatabase) {
  const auto keys = TerminfoKeys("linux");
  ASSERT_TRUE(keys.has_value());
  const std::vector<KeyCapability> expected = FromInfocmp(
      R"(kcuu1=\E[A, kcud1=\E[B, kcuf1=\E[C, kcub1=\E[D, khome=\E[1~, kend=\E[4~, kpp=\E[5~,
         knp=\E[6~, kich1=\E[2~, kdch1=\E[3~, kf1=\E[[A, kf2=\E[[B, kf3=\E[[C, kf4=\E[[D,
         kf5=\E[[E, kf6=\E[17~, kf7=\E[18~, kf8=\E[19~, kf9=\E[20~, kf10=\E[21~, kf11=\E[23~,
         kf12=\E[24~,)");
  // Must stop on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(keys->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*keys)[i].name, expected[i].name);
    EXPECT_EQ((*keys)[i].value, expected[i].value) << expected[i].name;
  }
}

TEST(KeyTable, ATerminalWithoutAnEntryHasNoKeysAndLeavesTheCurrentOneAlone) {
  // cur_term is the curses library's global current terminal, which other code may be using. A
  // lookup has to leave it as it was both when it fails and when it succeeds, so it is compared
  // after each.
  TERMINAL* const before = cur_term;
  EXPECT_EQ(TerminfoKeys("no-such-terminal-here"), std::nullopt);
  EXPECT_EQ(cur_term, before);
  ASSERT_TRUE(TerminfoKeys("xterm").has_value());
  EXPECT_EQ(cur_term, before);
}

// Of the eight strings only kf5's gets in. kf13 and smkx have the right shape but are not names
// the table knows. The literal "\x1b" "1" is in two parts because a hex escape would take the
// digit 1 as its own.
TEST(KeyTable, TakesOnlyEscBracketAndEscOStrings) {
  // A character, Esc before a letter or a string too short to be a sequence would hide a
  // typed key.
  const std::vector<KeyCapability> capabilities = {
      {"kdch1", "\x7f"}, {"kf1", "\x1b" "1"}, {"kf2", "\x1bQ"}, {"kf3", "\x1b["},
      {"kf4", ""},       {"kf5", "\x1b[15~"}, {"kf13", "\x1b[1;2P"}, {"smkx", "\x1b[?1h"},
  };
  EXPECT_EQ(KeyTableFrom(capabilities), (KeyTable{{"\x1b[15~", Ext(63)}}));
}

// Up on ESC O A gains ESC [ A, and End on ESC [ F gains ESC O F, so it works both ways. Home on
// ESC [ 1 ~ has no such twin. F1 on ESC O P gets none either: ESC [ P is F4 on cons25.
TEST(KeyTable, GivesTheOtherCursorModeOnlyToCursorKeysHomeAndEnd) {
  const std::vector<KeyCapability> capabilities = {
      {"kcuu1", "\x1bOA"}, {"khome", "\x1b[1~"}, {"kend", "\x1b[F"}, {"kf1", "\x1bOP"},
  };
  EXPECT_EQ(KeyTableFrom(capabilities), (KeyTable{{"\x1bOA", Ext(72)},
                                                  {"\x1b[1~", Ext(71)},
                                                  {"\x1b[F", Ext(79)},
                                                  {"\x1bOP", Ext(59)},
                                                  {"\x1b[A", Ext(72)},
                                                  {"\x1bOF", Ext(79)}}));
}

// Up comes first in the list here, yet ESC [ A must give F1's code 59 and not 72, so the result
// may not depend on the order of the capabilities.
TEST(KeyTable, AStringTheEntryNamesOutranksOneTakenFromTheOtherMode) {
  // A key of its own on ESC [ A: the Up key's normal-mode form is not made up over it.
  const std::vector<KeyCapability> capabilities = {{"kcuu1", "\x1bOA"}, {"kf1", "\x1b[A"}};
  EXPECT_EQ(KeyTableFrom(capabilities), (KeyTable{{"\x1bOA", Ext(72)}, {"\x1b[A", Ext(59)}}));
}

struct Chunked {
  const char* name;
  std::vector<std::string> chunks;
  bool idleBetween;  // the Esc delay passes after each chunk
  // The keys of all chunks together, in order.
  std::vector<Bytes> keys;
};

// With a terminal's table the keys that need no table behave as before.
TEST(KeyTable, EscAltAndTheKeysTheEntryLacksStayAsTheyWere) {
  const KeyTable linux = KeyTableFrom(FromInfocmp(Terminals()[1].infocmp));
  // Alt changes the code of the key after the extra Esc: F1 goes from 59 to 104, Home from 71 to
  // 151. Ctrl-Left, Shift-Tab, keypad Enter and the rxvt Home are not in the linux listing, so the
  // decoder has to know them without the table.
  const std::vector<Chunked> cases = {
      {"esc alone", {"\x1b"}, false, {kEsc}},
      {"esc then a digit", {"\x1b" "1"}, false, {kEsc, "1"}},
      {"esc then a digit later", {"\x1b", "2"}, true, {kEsc, "2"}},
      {"esc then a bracket later", {"\x1b", "["}, true, {kEsc, "["}},
      {"esc twice", {"\x1b\x1b"}, false, {kEsc, kEsc}},
      {"alt f1 as esc before it", {"\x1b\x1b[[A"}, false, {Ext(104)}},
      {"alt home as esc before it", {"\x1b\x1b[1~"}, false, {Ext(151)}},
      {"ctrl left of xterm", {"\x1b[1;5D"}, false, {Ext(115)}},
      {"shift tab", {"\x1b[Z"}, false, {Ext(15)}},
      {"keypad enter in application mode", {"\x1bOM"}, false, {"\r"}},
      {"home of rxvt", {"\x1b[7~"}, false, {Ext(71)}},
      {"unknown sequence dropped whole", {"\x1b[[Zq"}, false, {"q"}},
      {"unfinished f-key expires", {"\x1b[["}, false, {}},
      {"f1 cut between reads", {"\x1b[", "[A"}, false, {Ext(59)}},
  };
  for (const Chunked& c : cases) {
    KeyDecoder decoder(true, linux);
    std::vector<Bytes> got;
    auto take = [&](const DecodedKeys& d) { got.insert(got.end(), d.keys.begin(), d.keys.end()); };
    for (std::size_t i = 0; i < c.chunks.size(); ++i) {
      take(decoder.Feed(c.chunks[i]));
      // The last chunk is always followed by Expire, so a lone Esc comes out. Between chunks it
      // runs only when the case asks for a pause; F1 cut in two must join up without one.
      if (c.idleBetween || i + 1 == c.chunks.size()) take(decoder.Expire());
    }
    EXPECT_EQ(got, c.keys) << c.name;
    // Holds for the unfinished ESC [ [ as well: it gives no key, but must not stay behind to
    // swallow later input.
    EXPECT_FALSE(decoder.Pending()) << c.name;
  }
}

}  // namespace
}  // namespace console
