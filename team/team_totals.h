#pragma once
// The cumulative team totals kept in "DralGame.seq": 18 equal lines of 18 delimited fields.
#include <array>
#include <cstdint>

#include "console/console.h"

namespace team {

enum TotalField {
  LastGameNumber, LastGameDate, TotalInnings, TotalAtBats, TotalDoubles, TotalTriples,
  TotalHomeRuns, TotalHits, TotalRuns, TotalRunsBattedIn, TotalWalks, TotalErrors,
  TotalPassedBalls, TotalHitsGivenUp, TotalWildPitches, TotalEarnedRunsOpp, BattingAverage,
  EarnedRunAverage, kTotalFieldCount
};

// The file holds this many copies of the totals line.
constexpr int kTotalsLines = 18;

struct TeamTotals {
  // Every number, indexed by TotalField (the LastGameDate slot is unused).
  std::array<int16_t, kTotalFieldCount> numbers{};
  console::Bytes lastGameDate;
};

// Rewrites "DralGame.seq" whole with the totals line 18 times.
void WriteTotalsFile(console::Console& con, const TeamTotals& totals);

}  // namespace team
