// A position another copy of the program works on cannot be chosen here: the program says so
// and has no position open, so nothing can be written to it.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using namespace player_test;

class SecondCopyTest : public PlayerTest {};

TEST_F(SecondCopyTest, APositionHeldByAnotherCopyIsRefused) {
  console::HeadlessBackend otherScreen;
  console::CapturedPrinter otherPrinter;
  console::Console other(otherScreen, otherPrinter, data.path(), programs.path());
  other.OpenRecordFile("ShrtStop.Ran", 6, player::kPlayerRecordLength);

  Select(6);
  Keys({"k", "2", "k"});
  EXPECT_FALSE(Run());
  const int held = FirstShown("ShrtStop.Ran is in use by another copy of the program");
  ASSERT_GE(held, 0);
  EXPECT_EQ(ShownRow(static_cast<std::size_t>(held), 22),
            MessageRow("ShrtStop.Ran is in use by another copy of the program"));
  // Back at the menu with no position chosen: the entry form is refused.
  EXPECT_GT(FirstShown("Use choice #1 first to select a position"), held);
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: "}}));
  EXPECT_EQ(data.Read("ShrtStop.Ran"), "");
}

}  // namespace
