/*
 * Checks how a line typed at a prompt is echoed, edited, accepted or refused, and how it leaves
 * the screen and cursor. Keys are queued in the headless backend first, and the prompt then reads
 * them from there. When the queue runs dry inside a prompt, ScriptExhausted is thrown, which lets
 * a test look at the screen as it stands while an answer is awaited. Several tests therefore run a
 * refused answer twice: once to stop there, and once followed by a good answer. The placement
 * tests fill rows beforehand, so that a moved or overwritten cell shows.
 */
#include "console/prompt_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/typed_keys.h"

namespace {

using console::Bytes;
using console::PromptKind;
namespace k = console::keys;

// Lines are queued before the prompt is called, because nothing types while it runs.
class PromptLineTest : public testing_support::HeadlessTest {
 protected:
  // Each line typed and ended with Enter.
  void TypeLines(const std::vector<Bytes>& lines) {
    for (const Bytes& line : lines) {
      backend.TypeText(line);
      backend.Type(k::kEnter);
    }
  }
};

// The name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits or underscores. The value is what an accepted answer gives; the test of refused answers
// never reads it.
struct AnswerCase {
  const char* name;
  PromptKind kind;
  Bytes typed;
  Bytes value;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// The literal with \x7f is split in two because a hex escape takes in every hex digit after it,
// and the c that follows is one.
const std::vector<AnswerCase> kAccepted = {
    {"Plain", PromptKind::Text, "abc", "abc"},
    {"BlanksAroundDropped", PromptKind::Text, "   a b  ", "a b"},
    {"Empty", PromptKind::Text, "", ""},
    {"OnlyBlanks", PromptKind::Text, "    ", ""},
    {"QuotedKeepsBlanksAndCommas", PromptKind::Text, "  \" a, b \"", " a, b "},
    {"QuotedThenBlanks", PromptKind::Text, "\"ab\"   ", "ab"},
    {"UnclosedQuoteRunsToLineEnd", PromptKind::Text, "\"ab, c ", "ab, c "},
    {"QuoteInsideUnquoted", PromptKind::Text, "a\"b", "a\"b"},
    {"BackspaceEdits", PromptKind::Text, "abx\bc", "abc"},
    {"CtrlBackspaceEdits", PromptKind::Text, "abx\x7f" "c", "abc"},
    {"BackspaceOnEmptyLine", PromptKind::Text, "\b\bq", "q"},
    {"ControlKeysIgnored", PromptKind::Text, "a\tb\x1b", "ab"},
    {"HighCharacters", PromptKind::Text, "\x82t\xe9", "\x82t\xe9"},
    {"Integer", PromptKind::Number, "12", "12"},
    {"SignedRealInBlanks", PromptKind::Number, "  -3.5  ", "-3.5"},
    {"Exponent", PromptKind::Number, "1.5E+2", "1.5E+2"},
    {"DoubleExponent", PromptKind::Number, "1d1", "1d1"},
    {"PointFirst", PromptKind::Number, ".5", ".5"},
    {"PointLast", PromptKind::Number, "+5.", "+5."},
    {"EmptyNumber", PromptKind::Number, "", ""},
};

class AcceptedAnswers : public PromptLineTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AcceptedAnswers, GiveTheirValueAtOnce) {
  const AnswerCase& c = GetParam();
  // Only one line is queued, so an answer wrongly refused would run out of keys and throw instead
  // of returning.
  TypeLines({c.typed});
  EXPECT_EQ(console::PromptLine(*con, "Q", c.kind), c.value);
  EXPECT_EQ(Screen().find("Redo from start"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lines, AcceptedAnswers, testing::ValuesIn(kAccepted),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// 1E999 is well formed, but it lies beyond the largest double, about 1.8E308, and is refused like
// the malformed numbers.
const std::vector<AnswerCase> kRefused = {
    {"CommaInText", PromptKind::Text, "a,b", ""},
    {"TrailingComma", PromptKind::Text, "Y,", ""},
    {"TextAfterClosingQuote", PromptKind::Text, "\"ab\"c", ""},
    {"CommaAfterClosingQuote", PromptKind::Text, "\"ab\",", ""},
    {"NumberThenLetters", PromptKind::Number, "12x", ""},
    {"Word", PromptKind::Number, "seven", ""},
    {"TwoNumbers", PromptKind::Number, "1,2", ""},
    {"BlankInsideNumber", PromptKind::Number, "1 2", ""},
    {"SignAlone", PromptKind::Number, "-", ""},
    {"PointAlone", PromptKind::Number, ".", ""},
    {"ExponentWithoutDigits", PromptKind::Number, "1E", ""},
    {"QuotedNumber", PromptKind::Number, "\"1\"", ""},
    {"TooLargeForAReal", PromptKind::Number, "1E999", ""},
};

class RefusedAnswers : public PromptLineTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(RefusedAnswers, RedoFromStartThenAskAgainInThePromptsPlace) {
  const AnswerCase& c = GetParam();
  con->MoveCursor(7, 20);
  TypeLines({c.typed});
  // The one queued line is refused and the prompt asks again with no keys left; the throw freezes
  // the screen at that moment.
  EXPECT_THROW(console::PromptLine(*con, "Q", c.kind), console::ScriptExhausted);
  // Waiting for the next answer: the prompt in its place, the message under it.
  EXPECT_EQ(Row(7), std::string(19, ' ') + "Q?");
  EXPECT_EQ(Row(8), std::string(19, ' ') + "Redo from start");
  EXPECT_EQ(Row(9), "");
  EXPECT_EQ(con->CursorRow(), 7);
  // "Q? " fills columns 20 to 22, so typing starts at 23.
  EXPECT_EQ(con->CursorColumn(), 23);

  con->ClearScreen();
  con->MoveCursor(7, 20);
  // The second line must suit both kinds of prompt, and 7 is good as text and as a number.
  TypeLines({c.typed, "7"});
  EXPECT_EQ(console::PromptLine(*con, "Q", c.kind), "7");
  EXPECT_EQ(Row(7), std::string(19, ' ') + "Q? 7");
  EXPECT_EQ(Row(8), "");  // the message goes with a good answer
  EXPECT_EQ(con->CursorRow(), 8);
  EXPECT_EQ(con->CursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedAnswers, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// A character typed at a line prompt, between two letters of a name: one the files' code page
// holds is echoed and answered as its byte; one it lacks is refused with one bell, shows
// nothing and leaves the line as it was.
class TypedCharacters : public PromptLineTest,
                        public testing::WithParamInterface<testing_support::TypedCharacter> {};

TEST_P(TypedCharacters, AreAnsweredAsTheirByteOrRefusedWithTheBell) {
  const testing_support::TypedCharacter& c = GetParam();
  con->MoveCursor(6, 20);
  // No Enter is queued in this first half, so the prompt throws with the unfinished line still on
  // the screen.
  backend.Type("A");
  for (const Bytes& key : testing_support::KeysOfTyping(c.typed)) backend.Type(key);
  backend.Type("n");
  EXPECT_THROW(console::PromptLine(*con, " 1 - Pitcher # 1 name: ", PromptKind::Field), console::ScriptExhausted);
  // The prompt has 23 characters, "? A" adds 3, and the kept byte and n make 28. A refused
  // character leaves one column fewer, so a blank is expected at the end.
  EXPECT_EQ(RowBytes(6).substr(19, 28), " 1 - Pitcher # 1 name: ? A" + c.kept + "n" + Bytes(c.kept.empty() ? 1 : 0, ' '));
  EXPECT_EQ(backend.bells, c.kept.empty() ? 1 : 0);

  con->ClearScreen();
  con->MoveCursor(6, 20);
  // The count of bells runs on from the first half and would otherwise be added to this one.
  backend.bells = 0;
  backend.Type("A");
  for (const Bytes& key : testing_support::KeysOfTyping(c.typed)) backend.Type(key);
  TypeLines({"n"});
  EXPECT_EQ(console::PromptLine(*con, " 1 - Pitcher # 1 name: ", PromptKind::Field), "A" + c.kept + "n");
  EXPECT_EQ(backend.bells, c.kept.empty() ? 1 : 0);
  // A character may be typed as several keys; none of them may be left over for a later prompt.
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Characters, TypedCharacters, testing::ValuesIn(testing_support::kTypedCharacters));

// Every row marked, so that a scroll or a stray write shows.
class PromptPlaceTest : public PromptLineTest {
 protected:
  static Bytes Marker(int row) { return "row " + std::to_string(row); }
  void MarkEveryRow() {
    for (int r = 1; r <= console::Screen::kRows; ++r) {
      con->MoveCursor(r, 1);
      con->WriteText(Marker(r));
    }
  }
  // The prompt starts at column 20, so the marker in the columns before it must survive: row 7
  // becomes "row 7", 14 blanks, then the text.
  static Bytes At20(int row, const Bytes& text) {
    Bytes line = Marker(row);
    line.resize(19, ' ');
    return line + text;
  }
};

TEST_F(PromptPlaceTest, RefusedAnswersInARowNeverMoveTheScreen) {
  const struct {
    int promptRow;
    int messageRowAsked;
    int messageRow;
  } cases[] = {
      {7, console::kRowBelowPrompt, 8},
      {19, 21, 21},  // a prompt on the frame's last row names the row below the frame
      {22, console::kRowBelowPrompt, 23},
      {23, console::kRowBelowPrompt, 22},  // nothing is written below row 23
      {24, console::kRowBelowPrompt, 23},
      {25, console::kRowBelowPrompt, 23},
  };
  // Five refusals in a row, so that a screen moving by one row per refusal could not go unnoticed.
  const std::vector<Bytes> refused = {"a,b", "12x", "\"a\"b", "1 2", "x,"};
  for (const auto& c : cases) {
    con->ClearScreen();
    MarkEveryRow();
    con->MoveCursor(c.promptRow, 20);
    TypeLines(refused);
    EXPECT_THROW(console::PromptLine(*con, "Q", PromptKind::Number, c.messageRowAsked), console::ScriptExhausted);
    for (int r = 1; r <= console::Screen::kRows; ++r) {
      // Only the prompt's row and the message's row may differ from their markers; a scroll would
      // put the wrong number on nearly every row.
      const Bytes expected = r == c.promptRow ? At20(r, "Q?") : r == c.messageRow ? At20(r, "Redo from start") : Marker(r);
      EXPECT_EQ(Row(r), expected) << "prompt on row " << c.promptRow << ", row " << r;
    }
    EXPECT_EQ(con->CursorRow(), c.promptRow);
    EXPECT_EQ(con->CursorColumn(), 23);

    con->ClearScreen();
    MarkEveryRow();
    con->MoveCursor(c.promptRow, 20);
    TypeLines(refused);
    TypeLines({"5"});
    EXPECT_EQ(console::PromptLine(*con, "Q", PromptKind::Number, c.messageRowAsked), "5");
    for (int r = 1; r <= console::Screen::kRows; ++r)
      EXPECT_EQ(Row(r), r == c.promptRow ? At20(r, "Q? 5") : Marker(r)) << "prompt on row " << c.promptRow << ", row " << r;
    // The cursor goes to the row below, but row 25 is the last one, so a prompt there leaves it on
    // row 25.
    EXPECT_EQ(con->CursorRow(), std::min(c.promptRow + 1, 25));
    EXPECT_EQ(con->CursorColumn(), 1);
  }
}

TEST_F(PromptPlaceTest, TheMessageAndARefusedEchoGiveBackWhatTheyCovered) {
  const Bytes rule(80, '=');
  for (int r : {8, 9}) {
    con->MoveCursor(r, 1);
    con->WriteText(rule);
  }
  con->MoveCursor(7, 60);
  // 30 characters from column 63 run on to row 8; the comma refuses them.
  TypeLines({"abcdefghijklmnopqrs,uvwxyz0123"});
  EXPECT_THROW(console::PromptLine(*con, "Q"), console::ScriptExhausted);
  EXPECT_EQ(Row(7), std::string(59, ' ') + "Q?");
  // The 12 characters echoed on row 8 are gone again and the message covers columns 60 to 74: 59
  // signs before it, 15 letters and blanks, 6 signs after it.
  EXPECT_EQ(Row(8), rule.substr(0, 59) + "Redo from start" + rule.substr(74));
  EXPECT_EQ(Row(9), rule);
  // The throw left the message standing on row 8, so the row is filled afresh before the second
  // run.
  con->MoveCursor(8, 1);
  con->WriteText(rule);
  con->MoveCursor(7, 60);
  TypeLines({"abcdefghijklmnopqrs,uvwxyz0123", "ok"});
  EXPECT_EQ(console::PromptLine(*con, "Q"), "ok");
  EXPECT_EQ(Row(7), std::string(59, ' ') + "Q? ok");
  EXPECT_EQ(Row(8), rule);

  // An accepted answer that runs over the message keeps its characters there.
  con->MoveCursor(7, 60);
  TypeLines({"a,b", Bytes(30, 'z')});
  EXPECT_EQ(console::PromptLine(*con, "Q"), Bytes(30, 'z'));
  EXPECT_EQ(Row(7), std::string(59, ' ') + "Q? " + Bytes(18, 'z'));
  // Of 30 characters 18 fit on row 7 from column 63 on, and 12 run on to row 8. Taking the message
  // away must restore the signs without wiping those 12.
  EXPECT_EQ(Row(8), Bytes(12, 'z') + rule.substr(12));
  // The echo ended on row 8, so the next row is counted from there and not from the prompt's row.
  EXPECT_EQ(con->CursorRow(), 9);
}

TEST_F(PromptPlaceTest, TheTypedLineStopsAtTheEndOfRow23) {
  const struct {
    int row;
    std::size_t room;
  } cases[] = {{23, 8}, {22, 88}, {24, 8}};
  for (const auto& c : cases) {
    con->ClearScreen();
    MarkEveryRow();
    backend.bells = 0;
    con->MoveCursor(c.row, 70);
    // Five characters more than fit: each must ring the bell and be dropped, while Enter still
    // ends the line.
    TypeLines({Bytes(c.room + 5, 'q')});
    EXPECT_EQ(console::PromptLine(*con, "Q"), Bytes(c.room, 'q')) << c.row;
    EXPECT_EQ(backend.bells, 5) << c.row;
    EXPECT_EQ(Row(1), Marker(1)) << c.row;  // nothing scrolled
    EXPECT_EQ(Row(25), Marker(25)) << c.row;
    // From row 22 the full line ends on row 23, so the cursor lands on 24, one further than the
    // prompt's row alone would give.
    EXPECT_EQ(con->CursorRow(), std::min(c.row + 1, 25) + (c.row == 22 ? 1 : 0)) << c.row;
  }
}

TEST_F(PromptLineTest, PromptAndEchoAtTheCursorThenNextRow) {
  con->MoveCursor(7, 20);
  TypeLines({"Abc"});
  EXPECT_EQ(console::PromptLine(*con, "Name of File "), "Abc");
  EXPECT_EQ(Row(7), std::string(19, ' ') + "Name of File ? Abc");
  EXPECT_EQ(con->CursorRow(), 8);
  EXPECT_EQ(con->CursorColumn(), 1);
}

TEST_F(PromptLineTest, BackspaceBlanksTheEchoAcrossARowEnd) {
  con->MoveCursor(3, 76);
  backend.TypeText("abcdefg");
  // The a and b stand in columns 79 and 80, and c to g on row 4. Six backspaces leave only the a,
  // so the X must go back up to column 80.
  for (int i = 0; i < 6; ++i) backend.Type(k::kBackspace);
  backend.TypeText("X");
  backend.Type(k::kEnter);
  EXPECT_EQ(console::PromptLine(*con, "P"), "aX");
  EXPECT_EQ(At(3, 76, 5), "P? aX");
  EXPECT_EQ(At(4, 1, 5), "     ");
}

TEST_F(PromptLineTest, LineIsLimitedWithTheBell) {
  // The line holds 255 characters; the 256th is dropped with a bell.
  TypeLines({Bytes(256, 'z')});
  EXPECT_EQ(console::PromptLine(*con, "Q"), Bytes(255, 'z'));
  EXPECT_EQ(backend.bells, 1);
}

TEST_F(PromptLineTest, ExtendedKeysAreNotTyped) {
  backend.TypeText("ab");
  // Left and Del neither add a character nor edit the line: the c still goes after the b.
  backend.Type(k::kLeft);
  backend.Type(k::kDel);
  TypeLines({"c"});
  EXPECT_EQ(console::PromptLine(*con, "Q"), "abc");
}

TEST_F(PromptLineTest, NumberValues) {
  // Four lines serve three calls: the empty one counts as 0, and "1,5" is refused, so the third
  // call takes 0.125.
  TypeLines({" -2.5E1 ", "", "1,5", "0.125"});
  EXPECT_EQ(console::PromptNumber(*con, "N"), -25.0);
  EXPECT_EQ(console::PromptNumber(*con, "N"), 0.0);
  EXPECT_EQ(console::PromptNumber(*con, "N"), 0.125);
}

TEST_F(PromptLineTest, CursorShownWhileTypingAndPutBackAfter) {
  con->SetCursor(false);
  TypeLines({"a"});
  console::PromptLine(*con, "Q");
  EXPECT_FALSE(con->screen().cursorVisible);
  // With no Enter the prompt throws while it waits, which shows the cursor state during typing.
  backend.TypeText("b");
  EXPECT_THROW(console::PromptLine(*con, "Q"), console::ScriptExhausted);
  EXPECT_TRUE(con->screen().cursorVisible);
}

// Where Esc leaves the question, it ends the line at once with no answer: the typed line and a
// "Redo from start" shown give back what they covered. Elsewhere Esc is not typed.
TEST_F(PromptLineTest, EscLeavesAQuestionThatAllowsIt) {
  const Bytes rule(80, '=');
  con->MoveCursor(8, 1);
  con->WriteText(rule);
  con->MoveCursor(7, 70);
  TypeLines({"a,b"});
  // Typed from column 73, these 15 characters put 8 on row 7 and 7 on row 8, over what the refused
  // line's message left there.
  backend.TypeText("abcdefghijklmno");
  backend.Type(k::kEsc);
  // No value at all, which a caller can tell from the empty answer that Enter alone gives.
  EXPECT_EQ(console::PromptLineOrEsc(*con, "Q"), std::nullopt);
  EXPECT_EQ(Row(7), std::string(69, ' ') + "Q?");
  EXPECT_EQ(Row(8), rule);
  EXPECT_EQ(backend.KeysLeft(), 0u);

  // The characters typed before Esc must not turn up in the next answer.
  TypeLines({"ok"});
  EXPECT_EQ(console::PromptLineOrEsc(*con, "Q"), std::optional<Bytes>("ok"));
}

}  // namespace
