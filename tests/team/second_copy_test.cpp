// Two copies of the program on one data folder: the second finds the game file held, says so
// and ends, writing nothing.
#include <gtest/gtest.h>

#include "team/team_fixture.h"

namespace {

using namespace team_test;

class SecondCopyTest : public TeamTest {};

TEST_F(SecondCopyTest, ASecondCopyEndsAfterAKeyAndWritesNothing) {
  WriteGames({Game("1"), Game("2")});
  WriteTotals(kZeroTotalsLine);
  const Bytes games = data.Read("DralGame.DAT");
  // The first copy holds the game file open.
  console::HeadlessBackend otherScreen;
  console::CapturedPrinter otherPrinter;
  console::Console first(otherScreen, otherPrinter, data.path(), programs.path());
  first.OpenRecordFile("DralGame.DAT", 1, team::kGameRecordLength);

  Keys({"k"});
  EXPECT_TRUE(Run());
  const int shown = FirstShown("DralGame.DAT is in use by another copy of the program");
  ASSERT_GE(shown, 0);
  EXPECT_EQ(ShownRow(static_cast<std::size_t>(shown), 22),
            MessageRow("DralGame.DAT is in use by another copy of the program"));
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.seq"), Repeat(kZeroTotalsLine, 18));

  // Once the first copy has let go, the program starts as ever.
  first.CloseAll();
  Restart();
  EXPECT_FALSE(Run());
  EXPECT_NE(Screen().find("There are 2 records in the DralGame.DAT file"), Bytes::npos);
}

}  // namespace
