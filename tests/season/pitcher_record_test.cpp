#include <gtest/gtest.h>

#include "season/pitcher_record.h"

namespace {

using console::Bytes;
using namespace pitcher;

PitcherGameRecord WithTotal(const Bytes& total, const Bytes& figure) {
  PitcherGameRecord r;
  r.ClearGameFields();
  r.ClearTotals();
  r.Set(TotalInnings, total);
  r.Set(InningsPitched, figure);
  return r;
}

TEST(AddGameToTotals, EachTotalTakesItsOwnFigure) {
  PitcherGameRecord r = WithTotal("", "");
  const std::pair<PitcherField, Bytes> figures[] = {
      {InningsPitched, "7"}, {HitsGivenUp, "5"}, {Walks, "3"}, {ExtraBaseHits, "2"},
      {WildPitches, "1"},    {EarnedRuns, "4"},  {GameAppearance, "9"},
  };
  for (const auto& [field, text] : figures) r.Set(field, text);
  r.bytes[59] = 'R';
  ASSERT_TRUE(AddGameToTotals(r));
  EXPECT_EQ(r.bytes.substr(41), " 7  5  3  2  1  4 R");
  // Again: each total grows by its figure; the game appearance is never totalled.
  ASSERT_TRUE(AddGameToTotals(r));
  EXPECT_EQ(r.bytes.substr(41), " 14 10 6  4  2  8 R");
}

TEST(AddGameToTotals, FiguresAndTotalsCountThroughTheirNumericValue) {
  const struct {
    Bytes total, figure, stored;
  } cases[] = {
      {"", "", " 0 "},        // blank counts as 0
      {" 7", "ab", " 7 "},    // text without a number adds 0
      {"x", "4a", " 4 "},     // a total without a number counts as 0; 4a is 4
      {"10", ".5", " 10"},    // a half rounds to the even neighbour
      {"11", ".5", " 12"},
      {" 3", "-5", "-2 "},
      {" 95", "7", "102"},    // 100 to 999 without the sign blank
      {"995", "4", "999"},
      {"-90", "-9", "-99"},
  };
  for (const auto& c : cases) {
    PitcherGameRecord r = WithTotal(c.total, c.figure);
    ASSERT_TRUE(AddGameToTotals(r)) << c.total << "+" << c.figure;
    EXPECT_EQ(r.Get(TotalInnings), c.stored) << c.total << "+" << c.figure;
  }
}

TEST(AddGameToTotals, ATotalThatWouldNotFitLeavesTheRecordUntouched) {
  for (const auto& [total, figure] : {std::pair<Bytes, Bytes>{"999", "1"}, {"-99", "-1"}, {"990", "99"}}) {
    // Earned runs are the last pair: the totals added before them are not kept either.
    PitcherGameRecord r = WithTotal(" 5", "1");
    r.Set(TotalEarnedRuns, total);
    r.Set(EarnedRuns, figure);
    const Bytes before = r.bytes;
    EXPECT_FALSE(AddGameToTotals(r)) << total << "+" << figure;
    EXPECT_EQ(r.bytes, before);
  }
}

TEST(PitcherGameRecord, ClearingLeavesTheOtherPartAndTheReservedByte) {
  PitcherGameRecord r;
  r.bytes = Bytes(60, 'z');
  r.ClearGameFields();
  EXPECT_EQ(r.bytes, Bytes(41, ' ') + Bytes(19, 'z'));
  r.ClearTotals();
  EXPECT_EQ(r.bytes, Bytes(59, ' ') + "z");
}

}  // namespace
