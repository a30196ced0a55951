#include <gtest/gtest.h>

#include <array>

#include "kit/entry_form.h"
#include "kit/field_editor.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
using kit::PageMove;

constexpr std::array<kit::FormField, 4> kFields = {{
    {5, 2, "Key: ", 10, 3, 0},
    {6, 2, "Name: ", 10, 5, 1},
    {7, 2, "A: ", 10, 2, 2},
    {8, 2, "B: ", 10, 2, 3},
}};
constexpr int kConfirm = 4;

// The three programs' moves: wrap to the last field, page to the ends (the team form); Up from
// the key to the field before the last, pages go on (players); the same with pages to the ends
// (pitchers).
constexpr kit::EntryForm kTeamLike{kFields, {3, PageMove::ToFirst, PageMove::ToLast}};
constexpr kit::EntryForm kPlayerLike{kFields, {2, PageMove::Next, PageMove::Next}};
constexpr kit::EntryForm kPitcherLike{kFields, {2, PageMove::ToFirst, PageMove::ToLast}};

TEST(NextField, FollowsEachProgramsMoves) {
  const struct {
    const kit::EntryForm* form;
    int field, exit, next;
  } cases[] = {
      {&kTeamLike, 0, kit::kExitUp, 3},       {&kTeamLike, 2, kit::kExitPgUp, 0},
      {&kTeamLike, 1, kit::kExitPgDn, 3},     {&kTeamLike, 3, kit::kExitDown, 3},
      {&kTeamLike, 3, kit::kExitEnter, kConfirm},
      {&kPlayerLike, 0, kit::kExitUp, 2},     {&kPlayerLike, 1, kit::kExitUp, 0},
      {&kPlayerLike, 1, kit::kExitPgUp, 2},   {&kPlayerLike, 3, kit::kExitPgDn, kConfirm},
      {&kPlayerLike, 3, kit::kExitDown, 3},   {&kPlayerLike, 2, kit::kExitDown, 3},
      {&kPitcherLike, 0, kit::kExitUp, 2},    {&kPitcherLike, 3, kit::kExitPgDn, 3},
      {&kPitcherLike, 3, kit::kExitPgUp, 0},  {&kPitcherLike, 3, kit::kExitEnter, kConfirm},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kit::NextField(*c.form, c.field, c.exit), c.next) << c.field << " exit " << c.exit;
}

constexpr kit::FieldLayout kLayoutFields[] = {{0, 3, "key"}, {3, 5, "name"}, {8, 2, "a"}, {10, 2, "b"}};
constexpr kit::RecordLayout kLayout{12, kLayoutFields};

class EntryFormTest : public testing_support::HeadlessTest {
 protected:
  EntryFormTest() : ui(*con), record(kLayout), memory(kFields.size()) {
    record.Clear(0, 3);
  }
  void TypeLine(const Bytes& text) {
    for (char c : text) backend.Type(Bytes(1, c));
    backend.Type("\r");
  }
  kit::Ui ui;
  kit::FixedRecord record;
  kit::FormMemory memory;
};

TEST_F(EntryFormTest, TypedFieldsAreStoredAndRemembered) {
  TypeLine("7a");
  TypeLine("Lee");
  TypeLine("2");
  TypeLine("");
  ASSERT_TRUE(kit::EditFormFields(ui, kTeamLike, record, memory));
  EXPECT_EQ(record.bytes, "7A Lee  2   ");
  EXPECT_EQ(memory.key, "7A");
  EXPECT_EQ(memory.entries[1], "Lee");
  EXPECT_EQ(memory.entries[3], "");
}

TEST_F(EntryFormTest, ARefusedKeyShowsWhyAndEndsThePass) {
  const struct {
    Bytes typed;
    const char* message;
  } cases[] = {{"", "You MUST enter a Key Name"},
               {" 1", "A space is not allowed as the first character"}};
  for (const auto& c : cases) {
    TypeLine(c.typed);
    backend.Type("x");  // dismisses the message box
    backend.recordScreens = true;
    backend.screenAtKey.clear();
    EXPECT_FALSE(kit::EditFormFields(ui, kTeamLike, record, memory)) << c.message;
    EXPECT_NE(backend.screenAtKey.back().find(c.message), Bytes::npos) << c.message;
  }
}

// In an editing mode, passing over the key keeps the record's own, not the one last typed.
TEST_F(EntryFormTest, AnEditingPassStartsTheKeyFromTheRecord) {
  memory.key = "99";
  record.Set(0, "12");
  record.Set(1, "Kim");
  backend.Type(Bytes{'\0', 72});  // Up from the name to the key
  TypeLine("");                   // the key kept as it stands
  TypeLine("");
  TypeLine("");
  TypeLine("");
  ASSERT_TRUE(kit::EditFormFields(ui, kTeamLike, record, memory, 1, kit::FormMode::Editing));
  EXPECT_EQ(record.Get(0), "12 ");
  EXPECT_EQ(record.Trimmed(1), "Kim");
}

}  // namespace
