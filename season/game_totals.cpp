#include "season/game_totals.h"

#include <array>
#include <optional>

#include "text/numbers.h"
#include "season/running_totals.h"

namespace player {

namespace {

// In the order the totals are brought up to date.
constexpr std::array<kit::TotalPair, 10> kTotalPairs = {{
    {TotalAtBats, GameAtBats},      {TotalHits, HitsInGame},       {TotalRunsScored, RunsScored},
    {RbisToDate, RunsBattedIn},     {TotalDoubles, Doubles},       {TotalTriples, Triples},
    {TotalHomeRuns, HomeRuns},      {TotalErrors, ErrorsCommitted}, {TotalPassedBalls, PassedBalls},
    {TotalWalks, WalksReceived},
}};

// A ratio in the single-precision text form (sign position, digits, no zero before the point)
// cut to the field, 0 when there is no at-bat to divide by.
console::Bytes RatioText(double part, double atBats, int width) {
  const float ratio = atBats == 0 ? 0.0f : static_cast<float>(part / atBats);
  return console::RealFieldText(ratio, static_cast<std::size_t>(width));
}

}  // namespace

bool UpdateTotals(PlayerRecord& record) {
  const console::Bytes before = record.bytes;
  PlayerRecord& after = record;
  if (!kit::AddFiguresToTotals(after, kTotalPairs)) return false;
  // Every figure from here on is read back from its stored text.
  const double doubles = after.Value(TotalDoubles), triples = after.Value(TotalTriples),
               homeRuns = after.Value(TotalHomeRuns);
  const double singles = console::RoundHalfEven(after.Value(TotalHits) - (doubles + triples + homeRuns));
  const double bases = console::RoundHalfEven(singles + 2 * doubles + 3 * triples + 4 * homeRuns);
  const std::optional<console::Bytes> basesText =
      kit::WholeNumberText(static_cast<int>(bases), after.Width(TotalBases));
  if (!basesText) {
    record.bytes = before;
    return false;
  }
  after.Set(TotalBases, *basesText);
  const double atBats = after.Value(TotalAtBats);
  after.Set(SluggingPercent, RatioText(after.Value(TotalBases), atBats, after.Width(SluggingPercent)));
  after.Set(BattingAverage, RatioText(after.Value(TotalHits), atBats, after.Width(BattingAverage)));
  return true;
}

bool RecomputeTotalsFrom(console::Bytes& records, int first) {
  constexpr std::size_t kLength = kPlayerRecordLength;
  const std::size_t count = records.size() / kLength;
  const kit::FieldLayout& totals = kPlayerFields[TotalAtBats];
  const std::size_t totalsWidth =
      static_cast<std::size_t>(kPlayerFields[TotalPassedBalls].offset + 3 - totals.offset);
  // The totals each record starts from: those of the record before it, blank before record 1.
  console::Bytes carried(totalsWidth, ' ');
  if (first > 1) carried.assign(records, (first - 2) * kLength + totals.offset, totalsWidth);
  PlayerRecord record;
  for (std::size_t n = static_cast<std::size_t>(first - 1); n < count; ++n) {
    record.bytes.assign(records, n * kLength, kLength);
    record.bytes.replace(totals.offset, totalsWidth, carried);
    if (!UpdateTotals(record)) return false;
    records.replace(n * kLength, kLength, record.bytes);
    carried.assign(record.bytes, totals.offset, totalsWidth);
  }
  return true;
}

}  // namespace player
