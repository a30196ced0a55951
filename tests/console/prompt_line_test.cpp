#include "console/prompt_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace {

using console::Bytes;
using console::PromptKind;
namespace k = console::keys;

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

struct AnswerCase {
  const char* name;
  PromptKind kind;
  Bytes typed;
  Bytes value;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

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
  TypeLines({c.typed});
  EXPECT_EQ(console::PromptLine(*con, "Q", c.kind), c.value);
  EXPECT_EQ(Screen().find("Redo from start"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lines, AcceptedAnswers, testing::ValuesIn(kAccepted),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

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

TEST_P(RefusedAnswers, RedoFromStartThenAskAgain) {
  const AnswerCase& c = GetParam();
  con->MoveCursor(7, 20);
  TypeLines({c.typed, "7"});
  EXPECT_EQ(console::PromptLine(*con, "Q", c.kind), "7");
  EXPECT_EQ(At(7, 20, 3), "Q? ");
  EXPECT_EQ(Row(8), "Redo from start");
  EXPECT_EQ(Row(9), "Q? 7");
  EXPECT_EQ(con->CursorRow(), 10);
  EXPECT_EQ(con->CursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedAnswers, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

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
  for (int i = 0; i < 6; ++i) backend.Type(k::kBackspace);
  backend.TypeText("X");
  backend.Type(k::kEnter);
  EXPECT_EQ(console::PromptLine(*con, "P"), "aX");
  EXPECT_EQ(At(3, 76, 5), "P? aX");
  EXPECT_EQ(At(4, 1, 5), "     ");
}

TEST_F(PromptLineTest, LineIsLimitedWithTheBell) {
  TypeLines({Bytes(256, 'z')});
  EXPECT_EQ(console::PromptLine(*con, "Q"), Bytes(255, 'z'));
  EXPECT_EQ(backend.bells, 1);
}

TEST_F(PromptLineTest, ExtendedKeysAreNotTyped) {
  backend.TypeText("ab");
  backend.Type(k::kLeft);
  backend.Type(k::kDel);
  TypeLines({"c"});
  EXPECT_EQ(console::PromptLine(*con, "Q"), "abc");
}

TEST_F(PromptLineTest, NumberValues) {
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
  backend.TypeText("b");
  EXPECT_THROW(console::PromptLine(*con, "Q"), console::ScriptExhausted);
  EXPECT_TRUE(con->screen().cursorVisible);
}

}  // namespace
