/*
 * Checks the files of a season and returns what it finds as a list of findings, each a problem or
 * a mere note. A record file first passes the reading checks, and its figures are looked at only
 * when those leave records to go on with. Stored running totals are compared with a fresh
 * computation, and the team totals with the sums of the game records. The content flag of the
 * inner functions separates a full check from one that stops at reading problems. Callers can then
 * ask whether the problems can all be mended, or turn a finding into a line of text.
 */
#include "season/check.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/check_foreign.h"
#include "season/check_notes.h"
#include "season/delimited_files.h"
#include "season/field_text.h"
#include "season/figure_value.h"
#include "season/recompute.h"
#include "season/same_bytes.h"
#include "season/game_record.h"

namespace stats {

namespace {

// Beyond this many runs of records that are not of its kind in one file, the rest are counted.
constexpr int kMostForeignRuns = 20;

// Returns a view into the record, not a copy, so the record must outlive it. The record has to be
// of full length: substr throws when the offset lies beyond its end.
std::string_view FieldOf(std::string_view record, const kit::FieldLayout& field) {
  return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

// A stored number as a message shows it: its value, or its text in quotes when it is not a number.
std::string ValueShown(std::string_view stored) {
  const FigureValue value = ReadFigure(stored);
  if (!value.number) return fmt::format("\"{}\"", ShownText(stored));
  std::string text;
  AppendFigureText(text, stored);
  return text;
}

// "totalHits 5 (should be 6), totalBases 7 (should be 9)"
std::string Differences(std::string_view stored, std::string_view expected,
                        std::span<const kit::FieldLayout> fields, const std::vector<int>& differing) {
  std::string text;
  for (int f : differing) {
    const kit::FieldLayout& field = fields[static_cast<std::size_t>(f)];
    if (!text.empty()) text += ", ";
    // Both records share one layout, so the same field cuts the stored and the expected value out
    // of them.
    text += fmt::format("{} {} (should be {})", field.name, ValueShown(FieldOf(stored, field)),
                        ValueShown(FieldOf(expected, field)));
  }
  return text;
}

// Problems every record file can have: one that cannot be read, a partial record at its end.
bool CheckRecordFile(const RecordFile& file, std::vector<Finding>& findings) {
  // An unreadable file ends the check, whereas a partial record does not: the whole records before
  // it can still be examined.
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return false;
  }
  // The tail is numbered as the record it would have been: after 3 whole records it is reported as
  // record 4.
  if (!file.tail.empty())
    findings.push_back({true, file.shown, file.Count() + 1,
                        fmt::format("partial record of {} bytes at the end of the file (records are {} bytes)",
                                    file.tail.size(), file.recordLength),
                        "record", true, true});
  return true;
}

// The records that are not of the file's kind, a run of them in one finding, each left out of
// every figure and set aside by repair; a file none of whose bytes are of its kind is named once,
// at its first record, and left to its owner. False when no record can be gone on with.
bool FindForeignRecords(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  if (WhollyForeign(file)) {
    // Without a single whole record there is only the tail to judge by, and it is named as record
    // 1, since Count() is 0.
    const bool whole = file.Count() > 0;
    const int first = whole ? file.foreign.front() : file.Count() + 1;
    findings.push_back({true, file.shown, first,
                        fmt::format("not a {} ({}); the file is not a record file of its kind", kind.what,
                                    WhyForeign(kind, whole ? file.Record(first) : std::string_view(file.tail))),
                        "record", false, true});
    return false;
  }
  int runs = 0, more = 0;
  // Groups consecutive numbers, which relies on the list being in ascending order. With 3, 4, 5
  // and 9, j stops at the index of 5, giving the run 3 to 5, and the next pass starts at 9 and
  // makes a run of one.
  for (std::size_t i = 0; i < file.foreign.size();) {
    std::size_t j = i;
    while (j + 1 < file.foreign.size() && file.foreign[j + 1] == file.foreign[j] + 1) ++j;
    const int first = file.foreign[i], last = file.foreign[j];
    if (runs++ < kMostForeignRuns) {
      // The reason is worked out for the first record of the run alone; the others may be foreign
      // for another reason, which is why the message names that record.
      const std::string why = WhyForeign(kind, file.Record(first));
      Finding finding{true, file.shown, first,
                      first == last ? fmt::format("not a {} ({}); every figure leaves it out", kind.what, why)
                                    : fmt::format("not {}s (record {}: {}); every figure leaves them out", kind.what,
                                                  first, why),
                      "record", true, true};
      // FindingLine writes a range when lastRecord is greater than the record, so a run of one
      // still reads as a single record.
      finding.lastRecord = last;
      finding.setAside = true;
      findings.push_back(std::move(finding));
    } else {
      // Counts records, not runs: a twenty-first run from 40 to 42 adds 3.
      more += last - first + 1;
    }
    i = j + 1;
  }
  if (more > 0) {
    // Record number 0 makes FindingLine leave out the record, as these are scattered over the
    // file.
    Finding finding{true, file.shown, 0,
                    fmt::format("{} more records that are not {}s; every figure leaves them out", more, kind.what),
                    "record", true, true};
    finding.setAside = true;
    findings.push_back(std::move(finding));
  }
  return true;
}

// Tells CompareRecords which fields of a running file are totals and which are derived from them.
// The bounds are field indexes and both ends are included.
struct RunningLayout {
  RunningFile kind;
  std::span<const kit::FieldLayout> fields;
  int firstTotal, lastTotal;
  int firstDerived, lastDerived;  // lastDerived < firstDerived: none
};

// Recomputes the calculated part of each record from the game figures and reports where the stored
// one differs. Only records of the file's kind take part, so a foreign record does not disturb the
// sums.
void CompareRecords(const RecordFile& file, const RunningLayout& layout, std::vector<Finding>& findings) {
  const ComputedPart part = ComputedPartOf(layout.kind);
  const RecordsOfKind records = OfKind(file);
  std::string expected;
  const int failedAt = RecomputeEach(layout.kind, records.Records(), [&](int i, std::string_view computed) {
    // i counts the records of the kind, while messages and file.Record need the number within the
    // file. If record 2 is foreign, the second record of the kind is number 3.
    const int n = records.Number(i);
    const std::string_view stored = file.Record(n);
    // Equal bytes settle the usual case without looking at single fields.
    if (SameBytes(part.Of(stored), computed)) return;
    expected.assign(stored);
    // The expected record is the stored one with its computed part exchanged, so fields outside
    // that part can never differ. The computed text must be part.length bytes long, or the fields
    // behind it would shift.
    expected.replace(part.offset, part.length, computed);
    const std::vector<int> totals = DifferingFields(stored, expected, layout.fields, layout.firstTotal, layout.lastTotal);
    if (!totals.empty()) {
      findings.push_back({true, file.shown, n,
                          fmt::format("running totals differ from the sums of the game figures of records 1 to {}: {}",
                                      n, Differences(stored, expected, layout.fields, totals))});
      // Derived figures follow from the totals, so with wrong totals they are not reported as a
      // second problem.
      return;
    }
    const std::vector<int> derived =
        DifferingFields(stored, expected, layout.fields, layout.firstDerived, layout.lastDerived);
    // Both lists can be empty although the bytes differ; such a record gets no finding.
    if (!derived.empty())
      findings.push_back({true, file.shown, n,
                          "derived figures differ from those of its totals: " +
                              Differences(stored, expected, layout.fields, derived)});
  });
  // 0 means that no record failed. Otherwise the value counts records of the kind, as i does, and
  // goes through Number as well.
  if (failedAt != 0) {
    const int n = records.Number(failedAt);
    findings.push_back({true, file.shown, n,
                        fmt::format("the sums of the game figures of records 1 to {} give totals that would "
                                    "not fit their fields",
                                    n),
                        "record", false});
  }
}

// Records whose Position Played names another of the twelve positions: the records of that
// position's file, which repair leaves to the user (a file under another's name, most likely).
void CheckPositionsPlayed(const RecordFile& file, int position, std::vector<Finding>& findings) {
  using namespace player;
  // Both arrays are indexed by position number less one: how many records name that position, and
  // the first that does.
  std::array<int, kPositionCount> count{}, first{};
  file.EachRecord([&](int n, std::string_view record) {
    // The field has a fixed width, so trailing spaces and zero bytes are cut off before the names
    // are compared.
    std::string_view played = FieldOf(record, kPlayerFields[PositionPlayed]);
    while (!played.empty() && (played.back() == ' ' || played.back() == '\0')) played.remove_suffix(1);
    // A name that belongs to none of the positions, a blank one included, matches nothing in the
    // loop below and is not reported here.
    if (played == PositionNumbered(position).recordName) return;
    for (int p = 1; p <= kPositionCount; ++p) {
      if (p == position || played != PositionNumbered(p).recordName) continue;
      const auto at = static_cast<std::size_t>(p - 1);
      // The old count is tested, so the number is kept at the first hit and later ones leave it
      // alone.
      if (count[at]++ == 0) first[at] = n;
    }
  });
  for (int p = 1; p <= kPositionCount; ++p) {
    const auto at = static_cast<std::size_t>(p - 1);
    if (count[at] == 0) continue;
    const Position& named = PositionNumbered(p);
    // When all records name the same other position, the file as a whole is reported, with no
    // record number. A file with a single record that names another position also ends up here.
    if (count[at] == file.CountOfKind()) {
      findings.push_back({true, file.shown, 0,
                          fmt::format("every record's positionPlayed is \"{}\": these are the records of {}, not of {}",
                                      named.recordName, named.fileName, PositionNumbered(position).fileName),
                          "record", false});
      continue;
    }
    // One finding stands for all records naming this position: with 4 of them the first is given
    // and the text adds "(so are 3 more)".
    findings.push_back({true, file.shown, first[at],
                        fmt::format("positionPlayed \"{}\": a record of {}, not of {}{}", named.recordName, named.fileName,
                                    PositionNumbered(position).fileName,
                                    count[at] == 1 ? "" : fmt::format(" (so are {} more)", count[at] - 1)),
                        "record", false});
  }
}

// The reading problems of a record file; false when its records cannot be gone on with.
bool ReadRecords(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // A missing file yields false without any finding, so its absence is not a problem at this
  // point.
  if (!file.Present() || !CheckRecordFile(file, findings)) return false;
  return FindForeignRecords(file, kind, findings);
}

std::vector<Finding> GameFindings(Season& season, RecordFile& file, bool content) {
  // The object lives until the function returns, so all the reading below happens while it exists.
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  const RecordKind& kind = KindOf(file);
  // ReadRecords is called first in the condition, so its findings are gathered even when content
  // is false.
  if (!ReadRecords(file, kind, findings) || !content) return findings;
  NoteFigures(file, kind, findings);
  NoteRepeats(file, kind, findings);
  NoteFarYears(file, findings);
  return findings;
}

std::vector<Finding> PositionFindings(Season& season, RecordFile& file, bool content) {
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  const RecordKind& kind = KindOf(file);
  if (!ReadRecords(file, kind, findings) || !content) return findings;
  using namespace player;
  NoteFigures(file, kind, findings);
  NoteRepeats(file, kind, findings);
  // The position number is found by address: file must be the element of season.positions itself.
  // For a copy no p would match, and the check of the position names would silently not run.
  for (int p = 1; p <= kPositionCount; ++p)
    if (&file == &season.positions[static_cast<std::size_t>(p - 1)]) CheckPositionsPlayed(file, p, findings);
  // At-bats to passed balls are the running totals; total bases to batting average are derived
  // from them.
  CompareRecords(file, {RunningFile::Position, kPlayerFields, TotalAtBats, TotalPassedBalls, TotalBases, BattingAverage},
                 findings);
  return findings;
}

std::vector<Finding> PitcherFindings(Season& season, RecordFile& file, bool content) {
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  const RecordKind& kind = KindOf(file);
  if (!ReadRecords(file, kind, findings) || !content) return findings;
  using namespace pitcher;
  NoteFigures(file, kind, findings);
  NoteRepeats(file, kind, findings);
  // The bounds 1 and 0 form an empty range: pitcher records have no derived figures to compare.
  CompareRecords(file, {RunningFile::Pitcher, kPitcherFields, TotalInnings, TotalEarnedRuns, 1, 0}, findings);
  return findings;
}

// The totals file gone while the game file holds games: the game program answers "File not
// found" for the totals and at every post; repair writes it from the game records.
void CheckTotalsThere(Season& season, std::vector<Finding>& findings) {
  RecordFile& games = season.games;
  // Without readable games there is nothing to write the totals from, so the missing file is not
  // reported.
  if (!games.Readable()) return;
  const OpenFile open(season, games);
  const int count = games.CountOfKind();
  if (count == 0 || WhollyForeign(games)) return;
  findings.push_back({true, season.totals.shown, 0,
                      fmt::format("missing, while {} holds {} game record{} (the game program answers \"File not found\" for "
                                  "the totals and at every post); repair writes it from them",
                                  games.shown,
                                  count, count == 1 ? "" : "s"),
                      "record", true});
}

// Totals of games played while the game file is gone or holds none: the games are lost, and the
// game program's next start sets the totals to zero.
void CheckGamesThere(Season& season, const team::TeamTotals& stored, std::vector<Finding>& findings) {
  RecordFile& games = season.games;
  // Totals that are all zero lose nothing with the games. A game file that is there but cannot be
  // read proves no loss either, so nothing is claimed about it.
  if (stored == team::TeamTotals{} || (games.Present() && !games.Readable())) return;
  const OpenFile open(season, games);
  if (games.Present() && games.CountOfKind() > 0) return;
  findings.push_back({true, games.shown, 0,
                      fmt::format("{}, while {} holds the totals of games played (last game {}, {} at-bats): the game "
                                  "records are lost (a backup may hold them); the game program's next start sets "
                                  "these totals to zero",
                                  games.Present() ? "holds no game records" : "missing", season.totals.shown,
                                  stored.numbers[team::LastGameNumber], stored.numbers[team::TotalAtBats]),
                      "record", false});
}

// Works in two stages: the lines of the totals file by themselves, then, with content set, their
// figures against the game records. Faults in single lines do not end the first stage, so one run
// reports them together.
std::vector<Finding> TotalsFindings(Season& season, bool content) {
  std::vector<Finding> findings;
  const TextFile& file = season.totals;
  if (!file.Present()) {
    // A missing totals file matters only in relation to the games, so a check of reading alone
    // says nothing about it.
    if (content) CheckTotalsThere(season, findings);
    return findings;
  }
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return findings;
  }
  const std::vector<TotalsLine> lines = ReadTotalsLines(file.bytes);
  if (lines.size() != team::kTotalsLines)
    findings.push_back({true, file.shown, 0,
                        fmt::format("{} lines instead of {}", lines.size(), team::kTotalsLines), "line", false, true});
  bool unequal = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const TotalsLine& line = lines[n];
    if (!line.fault.empty()) {
      findings.push_back({true, file.shown, static_cast<int>(n + 1), line.fault, "line", false, true});
      continue;
    }
    for (int f = 0; f < team::kTotalFieldCount; ++f) {
      const std::string_view text = line.fields[static_cast<std::size_t>(f)];
      // The date is exempt, being no number. Empty or blank text is refused by a test of its own,
      // whatever ReadFigure makes of it.
      if (f == team::LastGameDate || (ReadFigure(text).number && text.find_first_not_of(" \t") != std::string_view::npos))
        continue;
      findings.push_back({true, file.shown, static_cast<int>(n + 1),
                          fmt::format("field {} ({}): \"{}\" is not a number", f + 1, team::kTotalFieldNames[f],
                                      ShownText(text)),
                          "line", false, true});
    }
    if (!unequal && n > 0 && line.fields != lines[0].fields && lines[0].fault.empty()) {
      unequal = true;
      findings.push_back({true, file.shown, static_cast<int>(n + 1),
                          fmt::format("differs from line 1; all {} lines should be equal", team::kTotalsLines), "line",
                          false});
    }
  }

  const std::optional<team::TeamTotals> stored = LatestTotals(lines);
  // Without a usable set of totals there is nothing to compare with the games.
  if (!content || !stored) return findings;
  // Comes before the test for readable games, because a missing game file is one of the cases it
  // reports.
  CheckGamesThere(season, *stored, findings);
  if (!season.games.Readable()) return findings;
  const OpenFile open(season, season.games);
  if (WhollyForeign(season.games) || season.games.CountOfKind() == 0) return findings;
  const auto [sums, outside] = SumOfGames(season.games);
  if (outside != 0) {
    // The first value is false, which makes this a note: it does not affect what Mendable answers.
    findings.push_back({false, file.shown, 0,
                        fmt::format("the sums of the game records to record {} leave the range of the totals", outside)});
    return findings;
  }
  std::string differing;
  // Just the summed figures are compared. If the totals hold 120 at-bats and the remaining games
  // give 100, the text reads "120 (games sum to 100)" after the field's name.
  for (int f = team::TotalInnings; f <= team::TotalEarnedRunsOpp; ++f) {
    const auto i = static_cast<std::size_t>(f);
    if (stored->numbers[i] == sums.numbers[i]) continue;
    if (!differing.empty()) differing += ", ";
    differing += fmt::format("{} {} (games sum to {})", team::kTotalFieldNames[f], stored->numbers[i], sums.numbers[i]);
  }
  // A note and not a problem, as purging games leads to such differences in the normal course.
  if (!differing.empty())
    findings.push_back({false, file.shown, 0,
                        "the totals differ from the sums of the game records in " + season.games.shown +
                            " (games purged stay in the season totals): " + differing});
  return findings;
}

std::vector<Finding> NamesFindings(const TextFile& file) {
  std::vector<Finding> findings;
  if (!file.Present()) return findings;
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return findings;
  }
  // Only the number of fields is checked; what the names say is not looked at.
  const std::size_t fields = ReadNameFields(file.bytes).size();
  if (fields != pitcher::kPitcherCount)
    findings.push_back({true, file.shown, 0, fmt::format("{} fields instead of {} names", fields, pitcher::kPitcherCount),
                        "record", false, true});
  return findings;
}

}  // namespace

// Builds file, place and text, for example "records 3 to 5: " for a run, "record 3: " for one
// record, and no place at all when the number is 0.
std::string FindingLine(const Finding& finding) {
  std::string line = finding.file + ": ";
  if (finding.lastRecord > finding.record && finding.record > 0) {
    line += fmt::format("{}s {} to {}: ", finding.unit, finding.record, finding.lastRecord);
  } else if (finding.record > 0) {
    line += fmt::format("{} {}: ", finding.unit, finding.record);
  }
  if (!finding.problem) line += "note: ";
  return line + finding.text;
}

std::vector<Finding> CheckGameFile(Season& season, RecordFile& file) { return GameFindings(season, file, true); }
std::vector<Finding> CheckPositionFile(Season& season, RecordFile& file) { return PositionFindings(season, file, true); }
std::vector<Finding> CheckPitcherFile(Season& season, RecordFile& file) { return PitcherFindings(season, file, true); }
// Adds up the games in the order EachRecord gives them. outside stays 0 when all fit; otherwise it
// holds the number of the first game that did not.
GameSums SumOfGames(const RecordFile& games) {
  GameSums sums;
  games.EachRecord([&](int n, std::string_view record) {
    // Later games are skipped after a failure, so the totals remain those of the games before it.
    if (sums.outside != 0) return;
    const team::TotalsUpdate update = team::AddGameToTotals(sums.totals, team::GameRecord(console::Bytes(record)));
    if (update.outcome != team::TotalsOutcome::Fits) {
      sums.outside = n;
      return;
    }
    sums.totals = update.totals;
  });
  return sums;
}

std::vector<Finding> CheckTotalsFile(Season& season) { return TotalsFindings(season, true); }
std::vector<Finding> CheckNamesFile(const TextFile& file) { return NamesFindings(file); }

// Notes do not count, and an empty list is mendable. One problem that cannot be mended is enough
// for false.
bool Mendable(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (f.problem && !f.mendable) return false;
  return true;
}

std::vector<Finding> RecordReadingFindings(const RecordFile& file) {
  std::vector<Finding> findings;
  // The result is dropped, since the findings already say why the records cannot be used.
  ReadRecords(file, KindOf(file), findings);
  return findings;
}

std::vector<Finding> TextReadingFindings(Season& season) {
  std::vector<Finding> findings;
  // Even without content, the totals check reports things that do not hinder reading, such as
  // lines that differ from each other; the filter removes those. The findings on the names file
  // are all about reading and need no filter.
  for (Finding& f : TotalsFindings(season, false))
    if (f.aboutReading) findings.push_back(std::move(f));
  for (Finding& f : NamesFindings(season.names)) findings.push_back(std::move(f));
  return findings;
}

std::vector<Finding> CheckSeason(Season& season) {
  std::vector<Finding> findings;
  // Takes its list by value, so the findings can be moved out of it. The order of the calls below
  // is the order in which the findings are returned.
  auto add = [&](std::vector<Finding> more) {
    for (Finding& f : more) findings.push_back(std::move(f));
  };
  add(GameFindings(season, season.games, true));
  add(TotalsFindings(season, true));
  for (RecordFile& file : season.positions) add(PositionFindings(season, file, true));
  for (RecordFile& file : season.pitchers) add(PitcherFindings(season, file, true));
  add(NamesFindings(season.names));
  return findings;
}

}  // namespace stats
