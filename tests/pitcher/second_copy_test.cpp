// A pitcher another copy of the program works on cannot be selected here: the program says so
// and has no pitcher selected, so nothing can be written to that file.
#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;

class SecondCopyTest : public PitcherTest {};

TEST_F(SecondCopyTest, APitcherHeldByAnotherCopyIsRefused) {
  console::HeadlessBackend otherScreen;
  console::CapturedPrinter otherPrinter;
  console::Console other(otherScreen, otherPrinter, data.path(), programs.path());
  other.OpenRecordFile("Pitcher3.Ran", 3, pitcher::kPitcherRecordLength);

  Select("3");
  Keys({"k", "3", "k"});
  EXPECT_FALSE(Run());
  const int held = FirstShown("Pitcher3.Ran is in use by another copy of the program");
  ASSERT_GE(held, 0);
  EXPECT_EQ(ShownRow(static_cast<std::size_t>(held), 22),
            MessageRow("Pitcher3.Ran is in use by another copy of the program"));
  EXPECT_GT(FirstShown("Use item #2 first to select a pitcher"), held);
  EXPECT_EQ(data.Read("Pitcher3.Ran"), "");
}

}  // namespace
