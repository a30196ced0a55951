#include <gtest/gtest.h>

#include "support/folder_files.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
using testing_support::FolderFiles;
namespace keys = console::keys;

class EscAtConfirmationTest : public TeamTest {
 protected:
  void SetUp() override {
    WriteGames({Game("1", {{AtBats, "30"}, {Hits, "9"}})});
    WriteTotals(TotalsLine({1, 9, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  }
  // The add form filled with a game and left at the confirmation.
  void TypeAGame() {
    Keys({"1"});
    Fields({"2", "07-04-26", "Tigers", "5", "3", "9", "31", "2", "1", "1", "8", "4", "3", "1",
            "0", "6", "2", "1", "07-11-26", "Bears"});
  }
};

// Esc, pressed again and again to get out, stores nothing: the game file, the totals and the
// rest of the folder stay as they were, and the menu is back.
TEST_F(EscAtConfirmationTest, StoresNothingAndReturnsToTheMenu) {
  const auto before = FolderFiles(data);
  TypeAGame();
  Keys({keys::kEsc, "1"});
  Skip(20);
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(FolderFiles(data), before);
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{19, "There are 1 records in the DralGame.DAT file"}}));
  EXPECT_EQ(Row(8), ScreenRow({{20, "1 - Post Data on Last game."}}));
  EXPECT_EQ(Row(23), "");
}

// What was typed is still offered: the next add starts from it and Y stores that one game.
TEST_F(EscAtConfirmationTest, TheNextAddOffersTheGameTypedAndStoresItOnce) {
  TypeAGame();
  Keys({keys::kEsc, "1"});
  Skip(20);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = data.Read("DralGame.DAT");
  ASSERT_EQ(file.size(), 2u * kGameRecordLength);
  const GameRecord added{RecordOf(file, 2)};
  EXPECT_EQ(added.Get(KeyName), "2    ");
  EXPECT_EQ(added.Trimmed(OpponentName), "Tigers");
  EXPECT_EQ(added.Trimmed(NextOpponent), "Bears");
  EXPECT_EQ(data.Read("DralGame.seq"),
            // counted once: 17 hits in 61 at-bats, 2 earned runs in 18 innings
            Repeat(TotalsLine({2, 18, 61, 2, 1, 1, 17, 5, 4, 3, 1, 0, 6, 1, 2, 279, 1}, "07-04-26"), 18));
}

}  // namespace
