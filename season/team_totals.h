#pragma once
// The cumulative team totals kept in "DralGame.seq": 18 equal lines of 18 delimited fields.
#include <array>
#include <cstdint>

#include "os/data_files.h"
#include "season/game_record.h"

namespace team {

enum TotalField {
  LastGameNumber, LastGameDate, TotalInnings, TotalAtBats, TotalDoubles, TotalTriples,
  TotalHomeRuns, TotalHits, TotalRuns, TotalRunsBattedIn, TotalWalks, TotalErrors,
  TotalPassedBalls, TotalHitsGivenUp, TotalWildPitches, TotalEarnedRunsOpp, BattingAverage,
  EarnedRunAverage, kTotalFieldCount
};

// Each field's name in exports and messages, indexed by TotalField.
inline constexpr const char* kTotalFieldNames[kTotalFieldCount] = {
    "lastGameNumber",   "lastGameDate",      "totalInnings",      "totalAtBats",
    "totalDoubles",     "totalTriples",      "totalHomeRuns",     "totalHits",
    "totalRuns",        "totalRunsBattedIn", "totalWalks",        "totalErrors",
    "totalPassedBalls", "totalHitsGivenUp",  "totalWildPitches",  "totalEarnedRunsOpp",
    "battingAverage",   "earnedRunAverage",
};

// The file holds this many copies of the totals line.
constexpr int kTotalsLines = 18;

struct TeamTotals {
  // Every number, indexed by TotalField (the LastGameDate slot is unused).
  std::array<int16_t, kTotalFieldCount> numbers{};
  console::Bytes lastGameDate;
  bool operator==(const TeamTotals&) const = default;
};

// The bytes of "DralGame.seq" holding the totals: the totals line 18 times.
console::Bytes TotalsFileText(const TeamTotals& totals);
// Rewrites "DralGame.seq" whole with the totals line 18 times.
void WriteTotalsFile(console::DataFiles& con, const TeamTotals& totals);
// The values of the file's last line, read to the end of the file (the screen and printout).
TeamTotals ReadLatestTotals(console::DataFiles& con);
// The values of the 18th line; exactly 18 lines are read (the update).
TeamTotals ReadTotalsForUpdate(console::DataFiles& con);

enum class TotalsOutcome { Fits, GameNumberOutOfRange, TotalOutOfRange };

struct TotalsUpdate {
  TotalsOutcome outcome = TotalsOutcome::Fits;
  TeamTotals totals;  // meaningful only when outcome is Fits
};

// The totals with one more game added in and both averages derived from the new sums. Nothing
// is changed when a value would leave the signed 16-bit range.
TotalsUpdate AddGameToTotals(const TeamTotals& before, const GameRecord& game);

}  // namespace team
