/*
 * Runs the one-line field editor on a headless console with the keys queued beforehand, then
 * checks the text, the exit value, the bells, the colours and the cursor. The field begins where
 * the cursor stands, so a test moves the cursor before it calls the editor. A call ends at a
 * leaving key such as Enter, or with ScriptExhausted when the queue runs dry, which freezes the
 * screen mid-edit for the checks. The insert flag lives in the Ui object and outlasts a call.
 */
#include "kit/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/typed_keys.h"

namespace {

using console::Bytes;
namespace k = console::keys;

class FieldEditorTest : public testing_support::HeadlessTest {
 protected:
  kit::Ui ui{*con};

  // Only queues the keys; the editor takes them one by one once it is called, so this has to come
  // first.
  void Script(const std::vector<Bytes>& keys) {
    for (const Bytes& key : keys) backend.Type(key);
  }
};

struct EditCase {
  const char* name;
  Bytes start;
  int maxLength;
  bool insert;
  std::vector<Bytes> keys;
  Bytes text;
  // 0 for Enter and also for Esc, so the value alone does not tell them apart; Up gives 72, PgUp
  // 73, Down 80 and PgDn 81.
  int exit;
  int bells;
  bool insertAfter;
};

// A Ctrl key sends the letter's place in the alphabet: S is the 19th letter, so Ctrl+S is 0x13. In
// the editor D acts as Right, G as Del, S as Left and V as Ins.
const Bytes kCtrlRight = "\x04", kCtrlDel = "\x07", kCtrlLeft = "\x13", kCtrlIns = "\x16";
const Bytes kCtrlBackspace = "\x7f", kQuote = "\"", kCtrlA = "\x01";

// The first key is special: a character replaces the old text, Del drops its first character, and
// Right steps over that character, so X then gives AXBC. With width 3, W replaces ABC, X and Y
// fill the field, and Z rings the bell, leaving WXY. Insert mode refuses a character in a full
// field even at its start, where overwrite mode accepts it. After a refused quote the next
// character is appended; after a refused Tab it goes in at the start.
const std::vector<EditCase> kCases = {
    {"FirstCharacterReplacesText", "ABC", 5, true, {"X", k::kEnter}, "X", 0, 0, true},
    {"EndThenTypeAppends", "ABC", 5, true, {k::kEnd, "X", k::kEnter}, "ABCX", 0, 0, true},
    {"HomeThenTypeInsertsAtStart", "ABC", 5, true, {k::kHome, "X", k::kEnter}, "XABC", 0, 0, true},
    {"FirstRightStartsAtBeginningInsert", "ABC", 5, true, {k::kRight, "X", k::kEnter}, "AXBC", 0, 0, true},
    {"FirstRightStartsAtBeginningOverwrite", "ABC", 5, false, {k::kRight, "X", k::kEnter}, "AXC", 0, 0, false},
    {"FirstDelRemovesFirstCharacter", "ABC", 5, true, {k::kDel, k::kEnter}, "BC", 0, 0, true},
    {"FirstBackspaceDoesNothingSilently", "ABC", 5, true, {k::kBackspace, k::kEnter}, "ABC", 0, 0, true},
    {"FirstLeftBeeps", "ABC", 5, true, {k::kLeft, k::kEnter}, "ABC", 0, 1, true},
    {"InsertIntoFullFieldBeeps", "ABCDE", 5, true, {k::kEnd, "X", k::kEnter}, "ABCDE", 0, 1, true},
    {"InsertInsideFullFieldBeeps", "ABCDE", 5, true, {k::kHome, "X", k::kEnter}, "ABCDE", 0, 1, true},
    {"OverwriteAtStartOfFullField", "ABCDE", 5, false, {k::kHome, "X", k::kEnter}, "XBCDE", 0, 0, false},
    {"OverwriteAtEndOfFullFieldBeeps", "ABCDE", 5, false, {k::kEnd, "X", k::kEnter}, "ABCDE", 0, 1, false},
    {"OverwriteAtEndAppendsWhenRoom", "AB", 5, false, {k::kEnd, "X", k::kEnter}, "ABX", 0, 0, false},
    {"TypingPastWidthBeeps", "ABC", 3, true, {"W", "X", "Y", "Z", k::kEnter}, "WXY", 0, 1, true},
    {"LeftMovesBack", "ABC", 5, true, {k::kEnd, k::kLeft, k::kLeft, "X", k::kEnter}, "AXBC", 0, 0, true},
    {"RightAtEndBeeps", "ABC", 5, true, {k::kEnd, k::kRight, k::kEnter}, "ABC", 0, 1, true},
    {"DelAtEndBeeps", "ABC", 5, true, {k::kEnd, k::kDel, k::kEnter}, "ABC", 0, 1, true},
    {"BackspaceRemovesLeft", "ABC", 5, true, {k::kEnd, k::kBackspace, "X", k::kEnter}, "ABX", 0, 0, true},
    {"CtrlBackspaceRemovesLeft", "ABC", 5, true, {k::kEnd, kCtrlBackspace, k::kEnter}, "AB", 0, 0, true},
    {"BackspaceAtStartIsSilent", "ABC", 5, true, {k::kHome, k::kBackspace, k::kEnter}, "ABC", 0, 0, true},
    {"CtrlDActsAsRight", "ABC", 5, true, {kCtrlRight, "X", k::kEnter}, "AXBC", 0, 0, true},
    {"CtrlSActsAsLeft", "ABC", 5, true, {k::kEnd, kCtrlLeft, "X", k::kEnter}, "ABXC", 0, 0, true},
    {"CtrlGActsAsDel", "ABC", 5, true, {kCtrlDel, k::kEnter}, "BC", 0, 0, true},
    {"CtrlVActsAsIns", "ABC", 5, true, {kCtrlIns, "X", k::kEnter}, "XBC", 0, 0, false},
    {"InsFirstGoesToStartAndFlips", "ABC", 5, true, {k::kIns, "X", k::kEnter}, "XBC", 0, 0, false},
    {"InsFromOverwriteInserts", "ABC", 5, false, {k::kIns, "X", k::kEnter}, "XABC", 0, 0, true},
    {"QuoteRefusedThenTypingAppends", "ABC", 5, true, {kQuote, "X", k::kEnter}, "ABCX", 0, 1, true},
    {"TabRefusedFromStart", "ABC", 5, true, {k::kTab, "X", k::kEnter}, "XABC", 0, 1, true},
    {"OtherExtendedKeyRefused", "ABC", 5, true, {k::kF1, "X", k::kEnter}, "ABCX", 0, 1, true},
    {"OtherControlKeyRefused", "ABC", 5, true, {kCtrlA, k::kEnter}, "ABC", 0, 1, true},
    {"HighCharacterTyped", "", 5, true, {"\x82", "\xe1", k::kEnter}, "\x82\xe1", 0, 0, true},
    {"EmptyFieldRightBeeps", "", 4, true, {k::kRight, "H", "I", k::kEnter}, "HI", 0, 1, true},
    {"EnterFirstKeepsText", "ABC", 5, true, {k::kEnter}, "ABC", 0, 0, true},
    {"EscRestoresStart", "ABC", 5, true, {"X", "Y", k::kEsc}, "ABC", 0, 0, true},
    {"EscKeepsInsFlip", "ABC", 5, true, {k::kIns, k::kEsc}, "ABC", 0, 0, false},
    {"UpKeepsTyped", "AB", 5, true, {"X", k::kUp}, "X", 72, 0, true},
    {"DownKeepsTyped", "AB", 5, true, {"X", k::kDown}, "X", 80, 0, true},
    {"PgUpKeepsTyped", "AB", 5, true, {"X", k::kPgUp}, "X", 73, 0, true},
    {"PgDnKeepsTyped", "AB", 5, true, {"X", k::kPgDn}, "X", 81, 0, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditFieldCases : public FieldEditorTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditFieldCases, Edits) {
  const EditCase& c = GetParam();
  ui.InsertMode = c.insert;
  Script(c.keys);
  con->MoveCursor(10, 20);
  Bytes text = c.start;
  EXPECT_EQ(kit::EditField(ui, text, c.maxLength), c.exit);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(backend.bells, c.bells);
  EXPECT_EQ(ui.InsertMode, c.insertAfter);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditFieldCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// The editor waits for a key that never comes: the screen is as the user sees it mid-edit.
void EditUntilScriptEnds(kit::Ui& ui, Bytes& text, int maxLength) {
  // The exception leaves EditField before its closing steps, so the reversed colours and the
  // visible cursor remain to be checked.
  EXPECT_THROW(kit::EditField(ui, text, maxLength), console::ScriptExhausted);
}

// A character typed into a field holding the previous player's name: one the files' code page
// holds replaces the name as any first character does; one it lacks is refused with one bell,
// as the double quote is, and the field stays exactly as it was, on the screen, in the text and
// in the cursor's place: the next character typed still replaces the old name.
class TypedCharacters : public FieldEditorTest,
                        public testing::WithParamInterface<testing_support::TypedCharacter> {};

TEST_P(TypedCharacters, AreKeptAsTheirByteOrRefusedWithTheBell) {
  const testing_support::TypedCharacter& c = GetParam();
  const std::vector<Bytes> keys = testing_support::KeysOfTyping(c.typed);
  ASSERT_EQ(keys.size(), 1u) << "one key for the whole character";
  Script(keys);
  con->MoveCursor(6, 42);
  Bytes text = "Smith";
  EditUntilScriptEnds(ui, text, 24);
  EXPECT_EQ(At(6, 42, 6), c.kept.empty() ? Bytes("Smith ") : c.kept + Bytes(5, ' '));
  EXPECT_EQ(backend.bells, c.kept.empty() ? 1 : 0);
  EXPECT_EQ(con->CursorColumn(), c.kept.empty() ? 42 : 43);
  // The screen cannot show whether the field still counts as untouched, so the keys run again with
  // Enter, once alone and once with X before it. After a refusal that gives Smith, then X; after a
  // kept character, that character, then the character followed by X.
  for (const Bytes& after : {Bytes(), Bytes("X")}) {
    con->MoveCursor(6, 42);
    text = "Smith";
    Script(keys);
    if (!after.empty()) Script({after});
    Script({k::kEnter});
    kit::EditField(ui, text, 24);
    EXPECT_EQ(text, c.kept.empty() ? (after.empty() ? Bytes("Smith") : after) : c.kept + after);
  }
}

INSTANTIATE_TEST_SUITE_P(Characters, TypedCharacters, testing::ValuesIn(testing_support::kTypedCharacters));

// A whole name typed or pasted: each character the files lack is one bell, and nothing of it
// reaches the field.
TEST_F(FieldEditorTest, ANameTypedKeepsWhatTheFilesHoldAndRingsForTheRest) {
  // The first accepted character replaces the old name, wherever it comes in the typing. In the
  // last row two characters are refused with a bell each, then the blank is accepted and clears
  // the field, which gives " Taro". In the row above nothing is accepted, so the old name stays.
  const struct {
    const char* typed;
    Bytes start, text;
    int bells;
  } names[] = {
      {"José Müller", "Smith", "Jos\x82 M\x81ller", 0},
      {"Bjørn Ødegård", "Smith", "Bjrn deg\x86rd", 2},
      {"山田太郎", "Jos\x82 M\x81ller", "Jos\x82 M\x81ller", 4},
      {"山田 Taro", "Jos\x82 M\x81ller", " Taro", 2},
  };
  for (const auto& name : names) {
    // The loop shares one backend, whose bell count would otherwise add up from name to name.
    backend.bells = 0;
    Script(testing_support::KeysOfTyping(name.typed));
    Script({k::kEnter});
    con->MoveCursor(6, 42);
    Bytes text = name.start;
    kit::EditField(ui, text, 24);
    EXPECT_EQ(text, name.text) << name.typed;
    EXPECT_EQ(backend.bells, name.bells) << name.typed;
    EXPECT_EQ(At(6, 42, 24), name.text + Bytes(24 - name.text.size(), ' ')) << name.typed;
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

TEST_F(FieldEditorTest, WholeWidthReversedWhileEditing) {
  con->MoveCursor(5, 10);
  Bytes text = "AB";
  // End puts the cursor behind B in column 12, and Left takes it back to column 11.
  backend.Type(k::kEnd);
  backend.Type(k::kLeft);
  EditUntilScriptEnds(ui, text, 6);
  // The field covers columns 10 to 15, all reversed although the text fills just two of them;
  // columns 9 and 16 must keep the normal colours.
  for (int col = 10; col < 16; ++col) {
    EXPECT_EQ(con->screen().At(5, col).fg, 0) << col;
    EXPECT_EQ(con->screen().At(5, col).bg, 7) << col;
  }
  EXPECT_EQ(con->screen().At(5, 16), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(con->screen().At(5, 9), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(At(5, 10, 6), "AB    ");
  EXPECT_TRUE(con->screen().cursorVisible);
  EXPECT_EQ(con->CursorColumn(), 11);
  EXPECT_EQ(con->CursorRow(), 5);
}

TEST_F(FieldEditorTest, CursorAtFieldStartBeforeFirstKey) {
  con->MoveCursor(5, 10);
  Bytes text = "ABC";
  EditUntilScriptEnds(ui, text, 6);
  EXPECT_EQ(con->CursorColumn(), 10);
  EXPECT_TRUE(con->screen().cursorVisible);
}

TEST_F(FieldEditorTest, NormalColoursAndHiddenCursorAtStartAfterLeaving) {
  con->MoveCursor(5, 10);
  // Filler under and beyond the field: columns 12 to 15 must be blanked behind the text, while
  // columns 16 and 17 keep their Z.
  con->WriteText("ZZZZZZZZ");
  con->MoveCursor(5, 10);
  Bytes text = "ABCD";
  Script({k::kEnd, k::kBackspace, k::kBackspace, k::kEnter});
  kit::EditField(ui, text, 6);
  EXPECT_EQ(At(5, 10, 8), "AB    ZZ");
  for (int col = 10; col < 18; ++col) EXPECT_EQ(con->screen().At(5, col).bg, 0) << col;
  EXPECT_EQ(con->screen().Foreground(), 7);
  EXPECT_EQ(con->screen().Background(), 0);
  EXPECT_FALSE(con->screen().cursorVisible);
  EXPECT_EQ(con->CursorRow(), 5);
  EXPECT_EQ(con->CursorColumn(), 10);
}

TEST_F(FieldEditorTest, CursorShapeFollowsInsertMode) {
  con->MoveCursor(5, 10);
  Bytes text;
  ui.InsertMode = true;
  EditUntilScriptEnds(ui, text, 3);
  EXPECT_EQ(con->screen().cursorShape, (console::CursorShape{11, 13}));

  backend.Type(k::kIns);
  con->MoveCursor(5, 10);
  EditUntilScriptEnds(ui, text, 3);
  EXPECT_EQ(con->screen().cursorShape, (console::CursorShape{0, 13}));

  // The flag and its shape carry into the next field.
  con->MoveCursor(6, 10);
  EditUntilScriptEnds(ui, text, 3);
  EXPECT_FALSE(ui.InsertMode);
  EXPECT_EQ(con->screen().cursorShape, (console::CursorShape{0, 13}));
}

TEST_F(FieldEditorTest, FieldEndingInLastColumnKeepsCursorOnRow) {
  // Five characters from column 76 fill columns 76 to 80, so after End the place behind the text
  // would be column 81. The cursor must not wrap to row 8.
  con->MoveCursor(7, 76);
  Bytes text = "ABCDE";
  Script({k::kEnd, k::kEnter});
  EXPECT_EQ(kit::EditField(ui, text, 5), 0);
  EXPECT_EQ(At(7, 76, 5), "ABCDE");
  EXPECT_EQ(con->CursorRow(), 7);
  EXPECT_EQ(con->CursorColumn(), 76);
}

TEST_F(FieldEditorTest, HelpRowsExactly) {
  // The marks show which cells the help writes: a mark that survives was never touched.
  for (int row = 21; row <= 23; ++row) {
    con->MoveCursor(row, 1);
    con->WriteText(Bytes(80, '#'));
  }
  kit::ShowEditorHelp(*con);
  const Bytes row21 =
      "<\x18> Previous      <\x19> or <Enter> Next      <Home> Left end      <End> Right end";
  const Bytes row22 =
      "<PgUp> Top     <PgDn> Bot     <Ins>, <Del>, <\x1b>, <\x1a>, and <\x11-> function normally";
  ASSERT_EQ(row21.size(), 79u);
  ASSERT_EQ(row22.size(), 80u);
  // The text is 79 bytes, so column 80 keeps its mark; row 22 uses all 80 columns, and row 23 is
  // blanked up to column 79.
  EXPECT_EQ(RowBytes(21), row21 + "#");
  EXPECT_EQ(RowBytes(22), row22);
  EXPECT_EQ(RowBytes(23), Bytes(79, ' ') + "#");
}

}  // namespace
