#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

class EditFromRecordTest : public PlayerTest {
 protected:
  // Two games of the catcher typed into the add form: the first leaves eight figures blank,
  // the second fills every one.
  void AddTwoGames() {
    Select(2);
    Keys({"2"});
    Fields({"1", "Kim", "4", "1", "", "", "", "", "", "", "", ""});
    Keys({"Y", "2"});
    Fields({"2", "Lee", "3", "2", "1", "1", "1", "1", "1", "1", "1", "1"});
    Keys({"Y"});
  }
};

// Each field of an edit starts with the record's own text, a blank one blank: passing over
// every field leaves the file as it was, whatever the add form typed last.
TEST_F(EditFromRecordTest, PassingEveryFieldLeavesTheFileAsItWas) {
  AddTwoGames();
  EXPECT_FALSE(Run());
  const Bytes added = ReadPosition(2);
  ASSERT_EQ(added.size(), 2u * kPlayerRecordLength);
  ASSERT_EQ(RecordOf(added, 1).Get(Triples), "   ");

  for (const Bytes& pass : {keys::kEnter, keys::kEsc}) {
    data.Write(FileOf(2), "");
    Restart();
    AddTwoGames();
    Keys({"3", "e"});
    for (int field = 0; field < 11; ++field) Keys({pass});
    Keys({keys::kEnter});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ReadPosition(2), added) << (pass == keys::kEsc ? "Esc" : "Enter");
    // The view shows record 1 as the file holds it.
    EXPECT_EQ(Row(11), ScreenRow({{7, "           Triples:"}, {45, "       RBIs to date:  0"}}));
  }
}

// What an edit types, kept or discarded, is not offered by the next add: the add form offers
// the game number and the entries last typed into it.
TEST_F(EditFromRecordTest, TheNextAddOffersWhatTheAddFormTypedLast) {
  for (const Bytes& end : {keys::kEnter, keys::kEsc}) {
    data.Write(FileOf(2), "");
    Restart();
    AddTwoGames();
    // The game number passed over, a new name and at-bats, the rest passed over.
    Keys({"3", "e", keys::kUp, keys::kEnter});
    Fields({"Kim Park", "9"});
    Skip(9);
    Keys({end, keys::kEsc, "2"});
    Skip(12);
    Keys({"Y"});
    EXPECT_FALSE(Run());
    const Bytes file = ReadPosition(2);
    ASSERT_EQ(file.size(), 3u * kPlayerRecordLength);
    const PlayerRecord edited = RecordOf(file, 1), added = RecordOf(file, 3);
    const bool kept = end == keys::kEnter;
    EXPECT_EQ(edited.Trimmed(PlayerName), kept ? "Kim Park" : "Kim");
    EXPECT_EQ(edited.Get(GameAtBats), kept ? "9  " : "4  ");
    EXPECT_EQ(edited.Get(Triples), "   ");
    EXPECT_EQ(added.Get(GameNumber), "2  ");
    EXPECT_EQ(added.Trimmed(PlayerName), "Lee");
    EXPECT_EQ(added.Get(GameAtBats), "3  ");
    EXPECT_EQ(added.Get(TotalAtBats), kept ? " 15" : " 10");
  }
}

// Row 23 says what the keys do while the fields are edited and at the end of the edit; the
// view's own text comes back whole.
TEST_F(EditFromRecordTest, RowTwentyThreeSaysWhatTheKeysDo) {
  const Bytes inFields = "<Enter> Next field     <Up> Previous field     <Esc> Undo the field";
  const Bytes atEnd = "<Enter> Keep the changes     <Esc> Discard them     <Up> Edit again";
  const auto centred = [](const Bytes& text) {
    return ScreenRow({{static_cast<int>(80 - text.size()) / 2 + 1, text}}, false);
  };
  AddTwoGames();
  Keys({"3", "e"});
  Skip(11);
  Keys({keys::kUp, keys::kEnter, keys::kEsc});
  EXPECT_FALSE(Run());
  const std::size_t edit = KeysRead() - 14, end = KeysRead() - 3, again = KeysRead() - 2;
  EXPECT_EQ(ShownRow(edit, 23), centred(inFields));
  EXPECT_EQ(ShownRow(edit + 10, 23), centred(inFields));
  EXPECT_EQ(ShownRow(end, 19), ScreenRow({{23, ">>> Press ENTER to quit editing <<<"}}));
  EXPECT_EQ(ShownRow(end, 23), centred(atEnd));
  EXPECT_EQ(ShownRow(again, 23), centred(inFields));
  EXPECT_EQ(ShownRow(again + 1, 23), centred(atEnd));
  EXPECT_EQ(Row(23), centred("Press <Esc> to return to the Main Menu"));
  EXPECT_EQ(Row(21), centred("    <P>rint    "));
}

}  // namespace
