/*
 * Works out the computed part of each record again from its game figures and the totals of the
 * record before. RecomputeEach walks the records in file order, carries the totals along as bytes
 * and hands each result to a callback; Recompute uses it to rebuild the records around those
 * results. The walk stops at the first record whose totals do not fit and returns its number,
 * counted from 1, or 0 when it reaches the end. DifferingFields then tells which fields of a
 * stored record disagree with an expected one.
 */
#include "season/recompute.h"

#include "season/pitcher_record.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "season/figure_value.h"
#include "season/same_bytes.h"

namespace stats {

namespace {

struct Layout {
  std::size_t length;
  ComputedPart computed;
  ComputedPart figures;  // the game figures the computed part is summed from
};

std::size_t Offset(const kit::FieldLayout& f) { return static_cast<std::size_t>(f.offset); }
std::size_t End(const kit::FieldLayout& f) { return static_cast<std::size_t>(f.offset + f.width); }

// The ranges come from the field tables, so they follow a change of layout as long as the enum
// order holds. A position record has its figures at 40 to 69 and its computed part at 70 to 111; a
// pitcher record has them at 29 to 40 and 41 to 58.
Layout LayoutOf(RunningFile kind) {
  if (kind == RunningFile::Position) {
    using namespace player;
    return {kPlayerRecordLength,
            {Offset(kPlayerFields[TotalAtBats]), End(kPlayerFields[BattingAverage]) - Offset(kPlayerFields[TotalAtBats])},
            {Offset(kPlayerFields[GameAtBats]), End(kPlayerFields[PassedBalls]) - Offset(kPlayerFields[GameAtBats])}};
  }
  using namespace pitcher;
  return {kPitcherRecordLength,
          {Offset(kPitcherFields[TotalInnings]), End(kPitcherFields[TotalEarnedRuns]) - Offset(kPitcherFields[TotalInnings])},
          {Offset(kPitcherFields[InningsPitched]), End(kPitcherFields[WildPitches]) - Offset(kPitcherFields[InningsPitched])}};
}

// The totals part of the computed part: what a record carries over from the one before.
std::size_t CarriedLength(RunningFile kind) {
  using namespace player;
  // For a position file only the ten totals, 30 bytes, are carried; the 12 bytes of derived
  // figures after them are not. A pitcher's computed part is all totals, 18 bytes.
  return kind == RunningFile::Position ? End(kPlayerFields[TotalPassedBalls]) - Offset(kPlayerFields[TotalAtBats])
                                       : LayoutOf(kind).computed.length;
}

// One record worked out by the programs' own function: false when its totals would not fit.
bool Compute(RunningFile kind, console::Bytes& record) {
  if (kind == RunningFile::Position) {
    player::PlayerRecord r(std::move(record));
    const bool fits = player::UpdateTotals(r);
    // The bytes are moved back even when the totals do not fit, so the caller's buffer is filled
    // again either way.
    record = std::move(r.bytes);
    return fits;
  }
  pitcher::PitcherGameRecord r(std::move(record));
  const bool fits = pitcher::AddGameToTotals(r);
  record = std::move(r.bytes);
  return fits;
}

}  // namespace

ComputedPart ComputedPartOf(RunningFile kind) { return LayoutOf(kind).computed; }

int RecomputeEach(RunningFile kind, std::string_view records,
                  const std::function<void(int n, std::string_view computed)>& each) {
  const Layout layout = LayoutOf(kind);
  const std::size_t carriedLength = CarriedLength(kind);
  const std::size_t count = records.size() / layout.length;
  // Blank totals before the first record.
  console::Bytes carried(carriedLength, ' ');
  console::Bytes record, computed;
  std::string_view lastFigures;
  // The last record worked out carried its totals on unchanged (its figures added nothing), so
  // the next with the same figures comes out the same.
  bool steady = false;
  for (std::size_t n = 0; n < count; ++n) {
    const std::string_view stored = records.substr(n * layout.length, layout.length);
    const std::string_view figures = layout.figures.Of(stored);
    // When this is skipped, computed still holds the previous result, which is handed out again
    // for this record.
    if (!steady || !SameBytes(figures, lastFigures)) {
      record.assign(stored);
      // The stored totals are overwritten before the sum, so a wrong total in one record does not
      // spread to the next.
      record.replace(layout.computed.offset, carriedLength, carried);
      if (!Compute(kind, record)) return static_cast<int>(n + 1);
      lastFigures = figures;
      computed.assign(record, layout.computed.offset, layout.computed.length);
      // The comparison has to come before carried is replaced, or it would hold for every record.
      steady = SameBytes(std::string_view(computed).substr(0, carriedLength), carried);
      if (!steady) carried.assign(computed, 0, carriedLength);
    }
    // The callback gets a view of a buffer that later records overwrite, so it must copy what it
    // keeps.
    each(static_cast<int>(n + 1), computed);
  }
  return 0;
}

Recomputed Recompute(RunningFile kind, std::string_view records) {
  const Layout layout = LayoutOf(kind);
  Recomputed result;
  result.records.reserve(records.size());
  // After a failure the result holds only the records before the failing one: failedAt 3 goes with
  // two records. Bytes of a partial record at the end are left out as well.
  result.failedAt = RecomputeEach(kind, records, [&](int n, std::string_view computed) {
    const std::string_view stored = records.substr(static_cast<std::size_t>(n - 1) * layout.length, layout.length);
    result.records.append(stored.substr(0, layout.computed.offset));
    result.records.append(computed);
    result.records.append(stored.substr(layout.computed.offset + layout.computed.length));
  });
  return result;
}

std::vector<int> DifferingFields(std::string_view stored, std::string_view expected,
                                 std::span<const kit::FieldLayout> fields, int first, int last) {
  std::vector<int> differing;
  for (int f = first; f <= last; ++f) {
    const kit::FieldLayout& field = fields[static_cast<std::size_t>(f)];
    const auto offset = static_cast<std::size_t>(field.offset), width = static_cast<std::size_t>(field.width);
    const FigureValue was = ReadFigure(stored.substr(offset, width));
    // Fields are compared by value and not byte by byte; a stored field that does not read as a
    // number is listed whatever was expected.
    if (!was.number || was.milli != ReadFigure(expected.substr(offset, width)).milli) differing.push_back(f);
  }
  return differing;
}

}  // namespace stats
