#include <gtest/gtest.h>

#include "season/game_totals.h"
#include "player_fixture.h"
#include "support/folder_files.h"

namespace {

using namespace player;
using namespace player_test;
using testing_support::FolderFiles;

class EscAtConfirmationTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerRecord first = Player("1", {{PlayerName, "Kim"}, {PositionPlayed, "Catcher"},
                                      {GameAtBats, "4"}, {HitsInGame, "1"}});
    EXPECT_TRUE(UpdateTotals(first));
    WritePosition(2, {first});
  }
  // The add form filled with a game and left at the confirmation.
  void TypeAGame() {
    Keys({"2"});
    Fields({"2", "Lee", "3", "2", "1", "0", "1", "1", "2", "0", "1", "0"});
  }
};

// Esc, pressed again and again to get out, appends nothing to the position's file and changes
// nothing else in the folder; the menu is back.
TEST_F(EscAtConfirmationTest, StoresNothingAndReturnsToTheMenu) {
  Select(2);
  EXPECT_FALSE(Run());
  const auto before = FolderFiles(data);

  Restart();
  Select(2);
  TypeAGame();
  Keys({keys::kEsc, "2"});
  Skip(12);
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(FolderFiles(data), before);
  EXPECT_NE(Row(4).find("Press a Selection (1 - 7 ) or Press <ESC> to quit"), Bytes::npos);
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Catcher"}}));
  EXPECT_EQ(Row(23), "");
}

// The entries typed are still offered; Y then appends that one game on the latest totals.
TEST_F(EscAtConfirmationTest, TheNextAddOffersTheGameTypedAndStoresItOnce) {
  Select(2);
  TypeAGame();
  Keys({keys::kEsc, "2"});
  Skip(12);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPosition(2);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  const PlayerRecord added = RecordOf(file, 2);
  EXPECT_EQ(added.Get(GameNumber), "2  ");
  EXPECT_EQ(added.Trimmed(PlayerName), "Lee");
  EXPECT_EQ(added.Get(TotalAtBats), " 7 ");
  EXPECT_EQ(added.Get(TotalHits), " 3 ");
}

}  // namespace
