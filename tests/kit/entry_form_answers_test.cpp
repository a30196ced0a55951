#include <gtest/gtest.h>

#include <array>

#include "console/key_codes.h"
#include "kit/entry_form.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
using kit::Confirmation;
namespace keys = console::keys;

constexpr std::array<kit::FormField, 4> kFields = {{
    {5, 2, "Key: ", 10, 3, 0},
    {6, 2, "Name: ", 10, 5, 1},
    {7, 2, "A: ", 10, 2, 2},
    {8, 2, "B: ", 10, 2, 3},
}};
constexpr kit::EntryForm kForm{kFields, {3, kit::PageMove::ToFirst, kit::PageMove::ToLast}};
constexpr kit::FieldLayout kLayoutFields[] = {{0, 3, "key"}, {3, 5, "name"}, {8, 2, "a"}, {10, 2, "b"}};
constexpr kit::RecordLayout kLayout{12, kLayoutFields};

class EntryFormAnswersTest : public testing_support::HeadlessTest {
 protected:
  EntryFormAnswersTest() : ui(*con), record(kLayout), memory(kFields.size()) { record.Clear(0, 3); }
  // Each text typed key by key and left with Enter.
  void Fields(std::initializer_list<Bytes> texts) {
    for (const Bytes& text : texts) {
      for (char c : text) backend.Type(Bytes(1, c));
      backend.Type(keys::kEnter);
    }
  }
  kit::Ui ui;
  kit::FixedRecord record;
  kit::FormMemory memory;
};

TEST_F(EntryFormAnswersTest, TheConfirmationsAnswers) {
  const struct {
    Bytes key;
    Confirmation answer;
  } cases[] = {{"N", Confirmation::Again},       {"n", Confirmation::Again},
               {keys::kEsc, Confirmation::Leave}, {"Y", Confirmation::Store},
               {keys::kEnter, Confirmation::Store}, {"7", Confirmation::Store},
               {keys::kF1, Confirmation::Store}};
  for (const auto& c : cases) {
    backend.Type(c.key);
    EXPECT_EQ(kit::ConfirmEntry(ui, 0), c.answer) << c.key;
    EXPECT_EQ(con->screen().RowText(23),
              Bytes(16, ' ') + "Is this correct and ready to put in file?  (Y/N)");
  }
}

// N types the form again; Esc then leaves it with the record as the fields left it.
TEST_F(EntryFormAnswersTest, TheFormIsFilledUntilStoredOrLeft) {
  const struct {
    Bytes answer;
    bool stored;
  } cases[] = {{"Y", true}, {keys::kEsc, false}};
  for (const auto& c : cases) {
    int drawn = 0;
    Fields({"7", "Lee", "", ""});
    backend.Type("N");
    Fields({"", "", "", ""});
    backend.Type(c.answer);
    EXPECT_EQ(kit::FillEntryForm(ui, kForm, record, memory, [&] { ++drawn; }, 0), c.stored);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(record.bytes, "7  Lee      ");
  }
}

// An editing pass starts every field from the record, a blank one blank, and leaves the
// remembered entries as the last add left them.
TEST_F(EntryFormAnswersTest, AnEditingPassStartsEveryFieldFromTheRecordAndRemembersNothing) {
  memory.key = "99";
  memory.entries = {"", "Pat", "4", "5"};
  record.Set(0, "12");
  record.Set(2, "3");
  backend.Type(Bytes{'\0', 72});  // Up from the name to the key
  Fields({"", "", "", ""});
  ASSERT_TRUE(kit::EditFormFields(ui, kForm, record, memory, 1, kit::FormMode::Editing));
  EXPECT_EQ(record.bytes, "12      3   ");
  backend.Type(Bytes{'\0', 72});
  Fields({"77", "Kim", "", ""});
  ASSERT_TRUE(kit::EditFormFields(ui, kForm, record, memory, 1, kit::FormMode::Editing));
  EXPECT_EQ(record.bytes, "77 Kim  3   ");
  EXPECT_EQ(memory.key, "99");
  EXPECT_EQ(memory.entries, (std::vector<Bytes>{"", "Pat", "4", "5"}));
}

}  // namespace
