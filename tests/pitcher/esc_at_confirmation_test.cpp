#include <gtest/gtest.h>

#include "pitcher_fixture.h"
#include "support/folder_files.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;
using testing_support::FolderFiles;

class EscAtConfirmationTest : public PitcherTest {
 protected:
  void SetUp() override {
    WritePitcher(1, {Pitching("1", {{PitcherName, "Ann Lee"}, {InningsPitched, "6"}, {TotalInnings, " 6"}})});
  }
  // The add form filled with a game and left at the confirmation.
  void TypeAGame() {
    Keys({"3"});
    Fields({"2", "Ann Lee", "1", "7", "4", "0", "2", "1", "0"});
  }
};

// Esc, pressed again and again to get out, appends nothing to the pitcher's file and changes
// nothing else in the folder; the menu is back.
TEST_F(EscAtConfirmationTest, StoresNothingAndReturnsToTheMenu) {
  Select("1");
  EXPECT_FALSE(Run());
  const auto before = FolderFiles(data);

  Restart();
  Select("1");
  TypeAGame();
  Keys({keys::kEsc, "3"});
  Skip(9);
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(FolderFiles(data), before);
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  EXPECT_EQ(Row(23), "");
}

// The entries typed are still offered; Y then appends that one game on the latest totals.
TEST_F(EscAtConfirmationTest, TheNextAddOffersTheGameTypedAndStoresItOnce) {
  Select("1");
  TypeAGame();
  Keys({keys::kEsc, "3"});
  Skip(9);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPitcher(1);
  ASSERT_EQ(file.size(), 120u);
  const PitcherGameRecord added = RecordOf(file, 2);
  EXPECT_EQ(added.Trimmed(GameNumber), "2");
  EXPECT_EQ(added.Trimmed(PitcherName), "Ann Lee");
  EXPECT_EQ(added.Trimmed(InningsPitched), "7");
  EXPECT_EQ(added.Get(TotalInnings), " 13");
}

}  // namespace
