#include "stats/check.h"

#include <fmt/format.h>

#include "console/numbers.h"
#include "pitcher/pitcher_record.h"
#include "player/player_record.h"
#include "stats/delimited_files.h"
#include "stats/recompute.h"
#include "team/game_record.h"

namespace stats {

namespace {

std::string FieldValue(std::string_view record, const kit::FieldLayout& field) {
  return fmt::format("{}", console::NumberValue(record.substr(static_cast<std::size_t>(field.offset),
                                                              static_cast<std::size_t>(field.width))));
}

// "totalHits 5 (should be 6), totalBases 7 (should be 9)"
std::string Differences(std::string_view stored, std::string_view expected,
                        std::span<const kit::FieldLayout> fields, const std::vector<int>& differing) {
  std::string text;
  for (int f : differing) {
    const kit::FieldLayout& field = fields[static_cast<std::size_t>(f)];
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {} (should be {})", field.name, FieldValue(stored, field), FieldValue(expected, field));
  }
  return text;
}

// Problems every record file can have: one that cannot be read, a partial record at its end.
bool CheckRecordFile(const RecordFile& file, std::vector<Finding>& findings) {
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return false;
  }
  if (!file.tail.empty())
    findings.push_back({true, file.shown, file.Count() + 1,
                        fmt::format("partial record of {} bytes at the end of the file (records are {} bytes)",
                                    file.tail.size(), file.recordLength),
                        "record", true, true});
  return true;
}

struct RunningLayout {
  std::span<const kit::FieldLayout> fields;
  int firstTotal, lastTotal;
  int firstDerived, lastDerived;  // lastDerived < firstDerived: none
};

void CompareRecords(const RecordFile& file, const Recomputed& expected, const RunningLayout& layout,
                    std::vector<Finding>& findings) {
  const int recomputed = static_cast<int>(expected.records.size() / static_cast<std::size_t>(file.recordLength));
  for (int n = 1; n <= recomputed; ++n) {
    const std::string_view stored = file.Record(n);
    const std::string_view should = std::string_view(expected.records)
                                        .substr(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(file.recordLength),
                                                static_cast<std::size_t>(file.recordLength));
    const std::vector<int> totals = DifferingFields(stored, should, layout.fields, layout.firstTotal, layout.lastTotal);
    if (!totals.empty()) {
      findings.push_back({true, file.shown, n,
                          fmt::format("running totals differ from the sums of the game figures of records 1 to {}: {}",
                                      n, Differences(stored, should, layout.fields, totals))});
      continue;
    }
    const std::vector<int> derived =
        DifferingFields(stored, should, layout.fields, layout.firstDerived, layout.lastDerived);
    if (!derived.empty())
      findings.push_back({true, file.shown, n,
                          "derived figures differ from those of its totals: " +
                              Differences(stored, should, layout.fields, derived)});
  }
  if (expected.failedAt != 0)
    findings.push_back({true, file.shown, expected.failedAt,
                        fmt::format("the sums of the game figures of records 1 to {} give totals that would "
                                    "not fit their fields",
                                    expected.failedAt),
                        "record", false});
}

void CheckTotalsFile(const Season& season, std::vector<Finding>& findings) {
  const TextFile& file = season.totals;
  if (!file.Present()) return;
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return;
  }
  const std::vector<TotalsLine> lines = ReadTotalsLines(file.bytes);
  if (lines.size() != team::kTotalsLines)
    findings.push_back({true, file.shown, 0,
                        fmt::format("{} lines instead of {}", lines.size(), team::kTotalsLines), "line", true, true});
  bool unequal = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (!lines[n].fault.empty()) {
      findings.push_back({true, file.shown, static_cast<int>(n + 1), lines[n].fault, "line", true, true});
    } else if (!unequal && lines[n].fields != lines[0].fields && lines[0].fault.empty()) {
      unequal = true;
      findings.push_back({true, file.shown, static_cast<int>(n + 1),
                          fmt::format("differs from line 1; all {} lines should be equal", team::kTotalsLines), "line"});
    }
  }

  const std::optional<team::TeamTotals> stored = LatestTotals(lines);
  if (!stored || !season.games.Readable()) return;
  team::TeamTotals sums;
  for (int n = 1; n <= season.games.Count(); ++n) {
    const team::TotalsUpdate update = team::AddGameToTotals(sums, team::GameRecord(console::Bytes(season.games.Record(n))));
    if (update.outcome != team::TotalsOutcome::Fits) {
      findings.push_back({false, file.shown, 0,
                          fmt::format("the sums of the game records to record {} leave the range of the totals", n)});
      return;
    }
    sums = update.totals;
  }
  std::string differing;
  for (int f = team::TotalInnings; f <= team::TotalEarnedRunsOpp; ++f) {
    const auto i = static_cast<std::size_t>(f);
    if (stored->numbers[i] == sums.numbers[i]) continue;
    if (!differing.empty()) differing += ", ";
    differing += fmt::format("{} {} (games sum to {})", team::kTotalFieldNames[f], stored->numbers[i], sums.numbers[i]);
  }
  if (!differing.empty())
    findings.push_back({false, file.shown, 0,
                        "the totals differ from the sums of the game records in " + season.games.shown +
                            " (games purged stay in the season totals): " + differing});
}

void CheckNamesFile(const TextFile& file, std::vector<Finding>& findings) {
  if (!file.Present()) return;
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return;
  }
  const std::size_t fields = ReadNameFields(file.bytes).size();
  if (fields != pitcher::kPitcherCount)
    findings.push_back({true, file.shown, 0, fmt::format("{} fields instead of {} names", fields, pitcher::kPitcherCount), "record",
                        true, true});
}

}  // namespace

std::string FindingLine(const Finding& finding) {
  std::string line = finding.file + ": ";
  if (finding.record > 0) line += fmt::format("{} {}: ", finding.unit, finding.record);
  if (!finding.problem) line += "note: ";
  return line + finding.text;
}

std::vector<Finding> CheckPositionFile(const RecordFile& file) {
  std::vector<Finding> findings;
  if (!file.Present() || !CheckRecordFile(file, findings)) return findings;
  using namespace player;
  CompareRecords(file, RecomputePlayerRecords(file.records),
                 {kPlayerFields, TotalAtBats, TotalPassedBalls, TotalBases, BattingAverage}, findings);
  return findings;
}

std::vector<Finding> CheckPitcherFile(const RecordFile& file) {
  std::vector<Finding> findings;
  if (!file.Present() || !CheckRecordFile(file, findings)) return findings;
  using namespace pitcher;
  CompareRecords(file, RecomputePitcherRecords(file.records),
                 {kPitcherFields, TotalInnings, TotalEarnedRuns, 1, 0}, findings);
  return findings;
}

bool Mendable(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (!f.mendable) return false;
  return true;
}

std::vector<Finding> ReadingFindings(const Season& season) {
  std::vector<Finding> findings;
  for (Finding& f : CheckSeason(season))
    if (f.aboutReading) findings.push_back(std::move(f));
  return findings;
}

std::vector<Finding> CheckSeason(const Season& season) {
  std::vector<Finding> findings;
  if (season.games.Present()) CheckRecordFile(season.games, findings);
  CheckTotalsFile(season, findings);
  for (const RecordFile& file : season.positions)
    for (Finding& f : CheckPositionFile(file)) findings.push_back(std::move(f));
  for (const RecordFile& file : season.pitchers)
    for (Finding& f : CheckPitcherFile(file)) findings.push_back(std::move(f));
  CheckNamesFile(season.names, findings);
  return findings;
}

}  // namespace stats
