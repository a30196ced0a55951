/*
 * Checks choosing a pitcher by number: what the selection screen shows, that a valid choice opens
 * that pitcher's file and creates it if missing, and that a bad answer leaves the earlier choice
 * in force.
 */
#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

class SelectPitcherTest : public PitcherTest {};

TEST_F(SelectPitcherTest, TheSelectionScreen) {
  data.Write("DralPtch.seq", "\"Ann\",\"Bo\",\"\",\"\",\"\",\"Fay\"\r\n");
  Keys({"2"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find(" F I L E  S E L E C T I O N   M E N U "), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{13, " Use one of the following to select the pitcher's files."}}));
  EXPECT_EQ(Row(5), ScreenRow({{8, " Press one number to select pitcher then go to Main Menu Item # 3"}}));
  EXPECT_EQ(Row(7), ScreenRow({{20, " Pitcher # 1 name is: Ann"}}));
  EXPECT_EQ(Row(12), ScreenRow({{20, " Pitcher # 6 name is: Fay"}}));
  EXPECT_EQ(Row(14), ScreenRow({{20, "Number of pitcher selected is: ? "}}));
}

TEST_F(SelectPitcherTest, SelectingAPitcherWithoutAFileCreatesItEmpty) {
  Select("5");
  Keys({"3"});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(data.Exists("Pitcher5.Ran"));
  EXPECT_EQ(ReadPitcher(5), "");
  EXPECT_TRUE(con->files().IsOpen(5));
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next game number will be:  1"}}));
}

TEST_F(SelectPitcherTest, AnythingButOneToSixKeepsThePitcherAndItsOpenFile) {
  // The 12 begins with a valid digit, so it shows that the answer is judged as a whole and not by
  // its first character.
  for (const std::string answer : {"7", "0", "two", "", "12"}) {
    Restart();
    // A file left from the previous answer would spoil the checks below that no other pitcher's
    // file appears.
    for (int p = 1; p <= 6; ++p) std::remove(data.File(PitcherFileName(p)).c_str());
    WritePitcher(2, {Pitching("1", {{TotalHits, " 3"}})});
    Select("2");
    Select(answer);
    AddGame({"2", "", "", "", "1", "", "", "", ""});
    EXPECT_FALSE(Run()) << answer;
    EXPECT_TRUE(con->files().IsOpen(2)) << answer;
    const Bytes file = ReadPitcher(2);
    ASSERT_EQ(file.size(), 120u) << answer;
    // The total goes from 3 to 4 only if the game was added to pitcher 2's file, now two records
    // of 60 bytes.
    EXPECT_EQ(RecordOf(file, 2).Get(TotalHits), " 4 ") << answer;
    for (int p : {1, 3, 4, 5, 6}) EXPECT_FALSE(data.Exists(PitcherFileName(p))) << answer;
  }
}

}  // namespace
