// Print-all's progress and its stop with a printer slower than the program: row 10 names the
// record the printer is taking, alone on its row, and Esc lets that record alone be finished.
#include <gtest/gtest.h>

#include <cstdio>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

std::vector<PitcherGameRecord> Games(const Bytes& name, int count) {
  std::vector<PitcherGameRecord> games;
  for (int n = 1; n <= count; ++n)
    games.push_back(Pitching(std::to_string(n), {{PitcherName, name}, {InningsPitched, "5"}, {TotalInnings, " 5"}}));
  return games;
}

// About 700 bytes a record: the printer takes one in about a third of a second.
class SlowPrinterTest : public PitcherTest {
 protected:
  SlowPrinterTest() : slow(backend, 2000) { UsePrinter(slow); }
  console::SlowPrinter slow;
};

// Three records for pitcher 1, seven for pitcher 4: row 10's count tells whose record it is.
TEST_F(SlowPrinterTest, EscWhileTheSlowPrinterTakesARecordStopsAfterThatRecord) {
  const std::vector<PitcherGameRecord> first = Games("Ann", 3), fourth = Games("Di", 7);
  WritePitcher(1, first);
  WritePitcher(4, fourth);
  Keys({"5", keys::kEnter});
  for (int i = 0; i < 55; ++i) Keys({kPause});
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());  // left waiting at the stop
  const std::size_t escAt = 3;  // the welcome key, 5, Enter, then Esc
  const auto [record, count] = testing_support::PrintingProgress(ShownRow(escAt, 10));
  ASSERT_EQ(count, 7) << ShownRow(escAt, 10);
  ASSERT_EQ(record, 5);
  Bytes printed = kAllHeader;
  for (const PitcherGameRecord& r : first) printed += Block(r);
  for (int n = 0; n < record; ++n) printed += Block(fourth[static_cast<std::size_t>(n)]);
  EXPECT_EQ(slow.bytes, printed);
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 5 of 7"}}));
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
  EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
}

// Row 10 after a longer text (10 of 10, then 1 of 1) shows the new one alone.
TEST_F(PitcherTest, RowTenShowsTheProgressTextAloneAfterALongerOne) {
  WritePitcher(1, Games("Ann", 10));
  WritePitcher(2, Games("Bo", 1));
  Keys({"5", keys::kEnter});
  for (int i = 0; i < 10; ++i) Keys({kPause});
  Keys({keys::kEsc});  // read at pitcher 2's record
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 1 of 1"}}));
}

}  // namespace
