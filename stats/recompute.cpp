/*
 * Rebuilds running totals from the game figures, stopping before the first record whose totals do
 * not fit. Player files go through one call over the whole buffer, with a search for the failing
 * record; pitcher files are walked record by record, each starting from the totals of the one
 * before.
 */
#include "stats/recompute.h"

#include "console/numbers.h"
#include "pitcher/pitcher_record.h"
#include "player/game_totals.h"
#include "player/player_record.h"

namespace stats {

Recomputed RecomputePlayerRecords(const console::Bytes& records) {
  Recomputed result{records, 0};
  if (player::RecomputeTotalsFrom(result.records, 1)) return result;
  // A prefix that fails keeps failing as it grows: find the shortest one.
  const std::size_t length = player::kPlayerRecordLength;
  // The first good records pass and the first bad ones fail, throughout the search. With 8 records
  // and the fifth failing, the middles 4, 6 and 5 leave good 4 and bad 5, the failing record
  // counted from 1.
  std::size_t good = 0, bad = records.size() / length;
  while (bad - good > 1) {
    const std::size_t middle = (good + bad) / 2;
    console::Bytes prefix = records.substr(0, middle * length);
    (player::RecomputeTotalsFrom(prefix, 1) ? good : bad) = middle;
  }
  result.records = records.substr(0, good * length);
  player::RecomputeTotalsFrom(result.records, 1);
  result.failedAt = static_cast<int>(bad);
  return result;
}

Recomputed RecomputePitcherRecords(const console::Bytes& records) {
  Recomputed result;
  const std::size_t length = pitcher::kPitcherRecordLength;
  result.records.reserve(records.size());
  pitcher::PitcherGameRecord latest;
  latest.ClearTotals();
  pitcher::PitcherGameRecord record;
  for (std::size_t n = 0; n < records.size() / length; ++n) {
    record.bytes.assign(records, n * length, length);
    // Overwrites the stored totals before the game is added, so a wrong stored total is not
    // carried forward.
    record.CopyTotalsFrom(latest);
    if (!pitcher::AddGameToTotals(record)) {
      result.failedAt = static_cast<int>(n + 1);
      return result;
    }
    result.records += record.bytes;
    latest.bytes = record.bytes;
  }
  return result;
}

std::vector<int> DifferingFields(std::string_view stored, std::string_view expected,
                                 std::span<const kit::FieldLayout> fields, int first, int last) {
  std::vector<int> differing;
  for (int f = first; f <= last; ++f) {
    const kit::FieldLayout& field = fields[static_cast<std::size_t>(f)];
    const auto offset = static_cast<std::size_t>(field.offset), width = static_cast<std::size_t>(field.width);
    // Compares values, not bytes, so a number merely written differently is no difference; last is
    // included.
    if (console::NumberValue(stored.substr(offset, width)) != console::NumberValue(expected.substr(offset, width)))
      differing.push_back(f);
  }
  return differing;
}

}  // namespace stats
