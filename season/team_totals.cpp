/*
 * Adds one game to a set of season totals and derives both averages from the new sums, without
 * touching any file. kSums pairs each total with the game figure that feeds it, and
 * AddGameToTotals walks that table over a copy of the totals passed in. A value out of range ends
 * the work at once with the old totals and an outcome naming the check, so half-added sums don't
 * leave the function.
 */
#include "season/team_totals.h"

#include <utility>

#include "text/numbers.h"
#include "season/running_totals.h"

namespace team {

namespace {

// Each total and the game figure summed into it.
constexpr std::array<std::pair<TotalField, GameField>, 14> kSums = {{
    {TotalInnings, InningsPlayed},
    {TotalAtBats, AtBats},
    {TotalDoubles, Doubles},
    {TotalTriples, Triples},
    {TotalHomeRuns, HomeRuns},
    {TotalHits, Hits},
    {TotalRuns, OurScore},
    {TotalRunsBattedIn, RunsBattedIn},
    {TotalWalks, Walks},
    {TotalErrors, Errors},
    {TotalPassedBalls, PassedBalls},
    {TotalHitsGivenUp, HitsGivenUp},
    {TotalWildPitches, WildPitches},
    {TotalEarnedRunsOpp, EarnedRunsOpp},
}};

// Multiplying before dividing keeps exact halves exact, so they round to even as they should.
double BattingRatio(double hits, double atBats) { return atBats == 0 ? 0 : 1000 * hits / atBats; }
// No innings gives 0 instead of a division by zero; 6 earned runs in 18 innings give 6 * 9 / 18 =
// 3.
double EarnedRunRatio(double earnedRuns, double innings) {
  return innings == 0 ? 0 : earnedRuns * 9 / innings;
}

}  // namespace

TotalsUpdate AddGameToTotals(const TeamTotals& before, const GameRecord& game) {
  TotalsUpdate update;
  TeamTotals& after = update.totals;
  after = before;

  const double gameNumber = game.Value(KeyName);
  if (!console::FitsInt16(gameNumber)) return {TotalsOutcome::GameNumberOutOfRange, before};
  after.numbers[LastGameNumber] = console::ToInt16(gameNumber);
  after.lastGameDate = game.Get(GameDate);

  for (const auto& [total, figure] : kSums) {
    const std::optional<int16_t> sum = kit::AddRounded(before.numbers[total], game.Value(figure));
    if (!sum) return {TotalsOutcome::TotalOutOfRange, before};
    after.numbers[total] = *sum;
  }

  // The averages read the sums the loop has just stored, so this must follow it: 30 hits in 100
  // at-bats give 300.
  const double batting = BattingRatio(after.numbers[TotalHits], after.numbers[TotalAtBats]);
  const double earnedRuns =
      EarnedRunRatio(after.numbers[TotalEarnedRunsOpp], after.numbers[TotalInnings]);
  if (!console::FitsInt16(batting) || !console::FitsInt16(earnedRuns))
    return {TotalsOutcome::TotalOutOfRange, before};
  after.numbers[BattingAverage] = console::ToInt16(batting);
  after.numbers[EarnedRunAverage] = console::ToInt16(earnedRuns);
  return update;
}

}  // namespace team
