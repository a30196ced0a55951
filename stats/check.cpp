/*
 * Checks the files of a season and reports what it meets as a list of findings, each a problem or
 * a mere note. A record file passes through stages: whether it can be read, whether its bytes suit
 * its kind, then, when content is asked for, its typed figures and its running totals recomputed
 * from them. A failure in the first two stages ends the work on that file, because later stages
 * would read meaningless fields. The totals file is checked line by line and then against the sums
 * of the game records. The Check functions run every stage, while the two reading functions stop
 * short of the content.
 */
#include "stats/check.h"

#include <fmt/format.h>

#include <optional>

#include "pitcher/pitcher_record.h"
#include "player/player_record.h"
#include "stats/delimited_files.h"
#include "stats/field_text.h"
#include "stats/figure_run.h"
#include "stats/innings.h"
#include "stats/recompute.h"
#include "stats/same_bytes.h"
#include "team/game_record.h"

namespace stats {

namespace {

// Beyond this many notes about the figures of one file, the rest are counted in one more.
constexpr int kMostFigureNotes = 20;

// The result is a view into the record, not a copy, so it is valid only as long as the record's
// bytes are. The record must be whole: substr throws when the offset lies past the end.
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
    text += fmt::format("{} {} (should be {})", field.name, ValueShown(FieldOf(stored, field)),
                        ValueShown(FieldOf(expected, field)));
  }
  return text;
}

// What the records of a file are and which of their fields hold what.
struct RecordKind {
  // One description per kind lets the same checks serve all three record files. The int members
  // are indexes into fields, not byte offsets, and each first and last pair is inclusive.
  const char* what;  // "a player game record"
  std::span<const kit::FieldLayout> fields;
  int firstFigure, lastFigure;  // typed game figures
  int innings;                  // -1: none
  int game;                     // the field naming the game
  int firstFree, lastFree;      // bytes nothing reads (a reserve, a mark); lastFree < firstFree: none
};

const RecordKind kGameKind{"a game record", team::kGameFields, team::OurScore, team::WildPitches,
                           team::InningsPlayed, team::KeyName, team::Reserved, team::DeleteMark};
// With innings at -1 no field index ever matches it, so the innings test is skipped for this kind.
// The pair 1, 0 is an empty free range, which leaves all 112 bytes of a player record to be
// examined.
const RecordKind kPositionKind{"a player game record", player::kPlayerFields, player::GameAtBats,
                               player::PassedBalls, -1, player::GameNumber, 1, 0};
const RecordKind kPitcherKind{"a pitcher game record", pitcher::kPitcherFields, pitcher::GameAppearance,
                              pitcher::WildPitches, pitcher::InningsPitched, pitcher::GameNumber,
                              pitcher::Reserved, pitcher::Reserved};

// Problems every record file can have: one that cannot be read, a partial record at its end.
bool CheckRecordFile(const RecordFile& file, std::vector<Finding>& findings) {
  // An unreadable file yields this one finding and false, while a partial record below is reported
  // and still gives true, since the whole records before it can be checked. It is numbered as the
  // record it would have been: after 12 whole records it is record 13.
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

// The subtraction wraps in unsigned char, so one comparison covers codes 1 to 31: 1 becomes 0, 31
// becomes 30 and 32 becomes 31, which fails. Code 0 wraps to 255 and so passes as acceptable,
// which matters because a record buffer starts as zero bytes. Codes from 128 up pass too.
bool NonPrinting(unsigned char c) { return static_cast<unsigned char>(c - 1) < 31 || c == 127; }

// The first record holding a byte no one can type (a control code) where its layout has text or
// figures: the file is not a record file of its kind. The bytes are gone through a block at a
// time, each block first in one quick pass. data: whole records from record `first` on, or the
// partial record at the end.
bool FindForeignBytes(const RecordFile& file, const RecordKind& kind, std::string_view data, int first,
                      std::vector<Finding>& findings) {
  const std::size_t length = static_cast<std::size_t>(file.recordLength);
  // Both ends at the record length make an empty range, as a position within a record is always
  // smaller. Only a kind with free fields narrows it, to the bytes from its first free field up
  // to, but not including, freeTo.
  std::size_t freeFrom = length, freeTo = length;
  if (kind.lastFree >= kind.firstFree) {
    freeFrom = static_cast<std::size_t>(kind.fields[static_cast<std::size_t>(kind.firstFree)].offset);
    const kit::FieldLayout& last = kind.fields[static_cast<std::size_t>(kind.lastFree)];
    freeTo = static_cast<std::size_t>(last.offset + last.width);
  }
  constexpr std::size_t kBlock = 4096;
  for (std::size_t start = 0; start < data.size(); start += kBlock) {
    const std::size_t end = std::min(data.size(), start + kBlock);
    unsigned char any = 0;
    // Results are gathered with OR and no early exit, so the pass stays a plain loop over the
    // block. A hit says only that the block needs the slower look below; that byte may still turn
    // out to lie in the free range.
    for (std::size_t i = start; i < end; ++i) any |= static_cast<unsigned char>(NonPrinting(static_cast<unsigned char>(data[i])));
    if (!any) continue;
    for (std::size_t i = start; i < end; ++i) {
      const unsigned char c = static_cast<unsigned char>(data[i]);
      // The position is taken from the start of data, not of the block, since blocks do not end on
      // record boundaries. With 112-byte records, byte 4096 is at 64 in the 37th record (36 x 112
      // = 4032), which is errorsCommitted in a player record. For this, data must begin at a
      // record's first byte.
      const std::size_t at = i % length;
      if (!NonPrinting(c) || (at >= freeFrom && at < freeTo)) continue;
      const char* field = "";
      for (const kit::FieldLayout& f : kind.fields)
        if (at >= static_cast<std::size_t>(f.offset) && at < static_cast<std::size_t>(f.offset + f.width)) field = f.name;
      findings.push_back({true, file.shown, first + static_cast<int>(i / length),
                          fmt::format("not {} (a byte of code {} in {}, which cannot be typed); the file is "
                                      "not a record file of its kind",
                                      kind.what, static_cast<int>(c), field),
                          "record", false, true});
      // The first such byte condemns the whole file, so a file gets at most one finding of this
      // sort.
      return true;
    }
  }
  return false;
}

// The partial record at the end counts too: a short text file is no record file either.
bool FindForeignRecord(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // The partial record is looked at only when the whole ones hold no foreign byte, and is numbered
  // one past them.
  return FindForeignBytes(file, kind, file.records, 1, findings) ||
         FindForeignBytes(file, kind, file.tail, file.Count() + 1, findings);
}

// Notes on game figures that are not numbers and innings not in outs, record by record.
template <std::size_t N>
void NoteFigures(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // N is the number of consecutive figures read from firstFigure on, and the loop below indexes
  // values by it. It must match the kind's range: for player records PassedBalls - GameAtBats + 1
  // gives 10.
  FigureRun<N> run(kind.fields, kind.firstFigure);
  int noted = 0, more = 0;
  // Remembers whether the record before had a note. If it had, a record with the same figures is
  // gone through again, because it needs a note under its own number.
  bool lastNoted = false;
  for (int n = 1; n <= file.Count(); ++n) {
    const std::string_view record = file.Record(n);
    const auto& values = run.Read(record);
    // The same figures as the record before, which had nothing to note: nothing here either.
    if (!run.Changed() && !lastNoted) continue;
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
      const int f = kind.firstFigure + static_cast<int>(i);
      const kit::FieldLayout& field = kind.fields[static_cast<std::size_t>(f)];
      // A figure that is no number is tested before the innings rule, so bad innings text gets the
      // first message and not both. All remarks on one record are joined into a single finding.
      if (!values[i].number) {
        if (!text.empty()) text += "; ";
        text += fmt::format("figure {} \"{}\" is not a number (counted as {})", field.name,
                            ShownText(FieldOf(record, field)), FigureText(FieldOf(record, field)));
      } else if (f == kind.innings && !InningsOf(values[i]).inThirds) {
        if (!text.empty()) text += "; ";
        text += fmt::format("innings {} in game {}: not in outs", ShownText(FieldOf(record, field)),
                            ShownText(FieldOf(record, kind.fields[static_cast<std::size_t>(kind.game)])));
      }
    }
    lastNoted = !text.empty();
    if (text.empty()) continue;
    // This counts records with remarks, not single figures. With 25 such records, the first 20 get
    // their own finding and the other 5 are summed up after the loop.
    if (noted++ < kMostFigureNotes) {
      findings.push_back({false, file.shown, n, text});
    } else {
      ++more;
    }
  }
  if (more > 0)
    findings.push_back({false, file.shown, 0,
                        fmt::format("{} more record{} with figures that are not numbers or innings not in outs",
                                    more, more == 1 ? "" : "s")});
}

// Names the stretches of fields that CompareRecords checks. Totals and derived figures are kept
// apart because they are reported differently.
struct RunningLayout {
  RunningFile kind;
  std::span<const kit::FieldLayout> fields;
  int firstTotal, lastTotal;
  int firstDerived, lastDerived;  // lastDerived < firstDerived: none
};

// Recomputes the totals record by record and compares each computed part with the stored bytes.
// Totals are compared first, and a record whose totals differ gets no second finding for its
// derived figures, which depend on them. A record that cannot be computed for lack of room in a
// field is reported after the pass, through the number RecomputeEach returns.
void CompareRecords(const RecordFile& file, const RunningLayout& layout, std::vector<Finding>& findings) {
  const ComputedPart part = ComputedPartOf(layout.kind);
  std::string expected;
  const int failedAt = RecomputeEach(layout.kind, file.records, [&](int n, std::string_view computed) {
    const std::string_view stored = file.Record(n);
    // Equal bytes settle most of the work at once; the fields are taken apart only for records
    // that differ.
    if (SameBytes(part.Of(stored), computed)) return;
    // The expected record is the stored one with just the computed part replaced, so both sides
    // can be read with the same layout. The string is declared outside the callback so that its
    // storage can be reused from record to record.
    expected.assign(stored);
    expected.replace(part.offset, part.length, computed);
    const std::vector<int> totals = DifferingFields(stored, expected, layout.fields, layout.firstTotal, layout.lastTotal);
    if (!totals.empty()) {
      findings.push_back({true, file.shown, n,
                          fmt::format("running totals differ from the sums of the game figures of records 1 to {}: {}",
                                      n, Differences(stored, expected, layout.fields, totals))});
      return;
    }
    const std::vector<int> derived =
        DifferingFields(stored, expected, layout.fields, layout.firstDerived, layout.lastDerived);
    if (!derived.empty())
      findings.push_back({true, file.shown, n,
                          "derived figures differ from those of its totals: " +
                              Differences(stored, expected, layout.fields, derived)});
  });
  if (failedAt != 0)
    findings.push_back({true, file.shown, failedAt,
                        fmt::format("the sums of the game figures of records 1 to {} give totals that would "
                                    "not fit their fields",
                                    failedAt),
                        "record", false});
}

// The reading problems of a record file; false when its records cannot be gone on with.
bool ReadRecords(const RecordFile& file, const RecordKind& kind, std::vector<Finding>& findings) {
  // An absent file gives false without any finding: having no file for a position or pitcher is
  // not a problem in itself.
  if (!file.Present() || !CheckRecordFile(file, findings)) return false;
  return !FindForeignRecord(file, kind, findings);
}

// With content false the findings are limited to reading problems, which is how TotalsFindings
// asks whether the games can be summed. Game records have no running totals, so CompareRecords has
// no part here.
std::vector<Finding> GameFindings(Season& season, RecordFile& file, bool content) {
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  if (ReadRecords(file, kGameKind, findings) && content)
    NoteFigures<team::WildPitches - team::OurScore + 1>(file, kGameKind, findings);
  return findings;
}

std::vector<Finding> PositionFindings(Season& season, RecordFile& file, bool content) {
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  if (!ReadRecords(file, kPositionKind, findings) || !content) return findings;
  using namespace player;
  NoteFigures<PassedBalls - GameAtBats + 1>(file, kPositionKind, findings);
  // The ranges are the ten totals and then the three figures derived from them, in the order of
  // the PlayerField enumeration.
  CompareRecords(file, {RunningFile::Position, kPlayerFields, TotalAtBats, TotalPassedBalls, TotalBases, BattingAverage},
                 findings);
  return findings;
}

std::vector<Finding> PitcherFindings(Season& season, RecordFile& file, bool content) {
  const OpenFile open(season, file);
  std::vector<Finding> findings;
  if (!ReadRecords(file, kPitcherKind, findings) || !content) return findings;
  using namespace pitcher;
  NoteFigures<WildPitches - GameAppearance + 1>(file, kPitcherKind, findings);
  // The pair 1, 0 means no derived figures, so only the totals from TotalInnings to
  // TotalEarnedRuns are compared.
  CompareRecords(file, {RunningFile::Pitcher, kPitcherFields, TotalInnings, TotalEarnedRuns, 1, 0}, findings);
  return findings;
}

// Works in two parts: the lines by themselves, then, if content is wanted, the latest totals
// against the games. The second part is left out quietly when there are no usable totals or when
// the game file has a reading problem, which that file's own check reports.
std::vector<Finding> TotalsFindings(Season& season, bool content) {
  std::vector<Finding> findings;
  const TextFile& file = season.totals;
  if (!file.Present()) return findings;
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return findings;
  }
  const std::vector<TotalsLine> lines = ReadTotalsLines(file.bytes);
  // A wrong number of lines does not end the check; the lines that are there are still examined.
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
      // The date is the one field exempt from being a number. The search for something other than
      // spaces and tabs makes a blank field count as wrong, even if ReadFigure accepts it as a
      // number.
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
  // Must come before the game file is opened: a caller that wants only reading problems stops
  // here.
  if (!content || !stored || !season.games.Readable()) return findings;
  const OpenFile open(season, season.games);
  if (!GameFindings(season, season.games, false).empty()) return findings;
  team::TeamTotals sums;
  for (int n = 1; n <= season.games.Count(); ++n) {
    const team::TotalsUpdate update = team::AddGameToTotals(sums, team::GameRecord(console::Bytes(season.games.Record(n))));
    // Once a sum leaves the range, no later sum can be formed, so the comparison ends with a note
    // naming the record reached.
    if (update.outcome != team::TotalsOutcome::Fits) {
      findings.push_back({false, file.shown, 0,
                          fmt::format("the sums of the game records to record {} leave the range of the totals", n)});
      return findings;
    }
    sums = update.totals;
  }
  std::string differing;
  // Both ends are included, and all differing totals are gathered into one note. It is no problem
  // in the sense of Mendable, since purged games can account for the difference.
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
  return findings;
}

std::vector<Finding> NamesFindings(const TextFile& file) {
  std::vector<Finding> findings;
  if (!file.Present()) return findings;
  if (!file.error.empty()) {
    findings.push_back({true, file.shown, 0, "cannot be read: " + file.error, "record", false, true});
    return findings;
  }
  // Only the number of fields is checked, not what the names contain.
  const std::size_t fields = ReadNameFields(file.bytes).size();
  if (fields != pitcher::kPitcherCount)
    findings.push_back({true, file.shown, 0, fmt::format("{} fields instead of {} names", fields, pitcher::kPitcherCount),
                        "record", false, true});
  return findings;
}

// The kind is told by record length alone, and any length other than the game and player ones is
// taken as a pitcher file. This holds only while the three lengths differ.
const RecordKind& KindOf(const RecordFile& file) {
  if (file.recordLength == team::kGameRecordLength) return kGameKind;
  return file.recordLength == player::kPlayerRecordLength ? kPositionKind : kPitcherKind;
}

}  // namespace

// Record 0 stands for the file as a whole and leaves the number out. A note on record 5 of
// Catcher.Ran with unit "record" starts "Catcher.Ran: record 5: note: ".
std::string FindingLine(const Finding& finding) {
  std::string line = finding.file + ": ";
  if (finding.record > 0) line += fmt::format("{} {}: ", finding.unit, finding.record);
  if (!finding.problem) line += "note: ";
  return line + finding.text;
}

std::vector<Finding> CheckGameFile(Season& season, RecordFile& file) { return GameFindings(season, file, true); }
std::vector<Finding> CheckPositionFile(Season& season, RecordFile& file) { return PositionFindings(season, file, true); }
std::vector<Finding> CheckPitcherFile(Season& season, RecordFile& file) { return PitcherFindings(season, file, true); }
std::vector<Finding> CheckTotalsFile(Season& season) { return TotalsFindings(season, true); }
std::vector<Finding> CheckNamesFile(const TextFile& file) { return NamesFindings(file); }

// Notes do not count against mending, and an empty list is mendable.
bool Mendable(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (f.problem && !f.mendable) return false;
  return true;
}

std::vector<Finding> RecordReadingFindings(const RecordFile& file) {
  std::vector<Finding> findings;
  // The result is ignored because the findings already tell what went wrong. No OpenFile is made
  // here, unlike in the Check functions, so this works on the bytes the file already holds.
  ReadRecords(file, KindOf(file), findings);
  return findings;
}

std::vector<Finding> TextReadingFindings(Season& season) {
  std::vector<Finding> findings;
  // The filter drops the finding about unequal lines, which is not a reading problem. The findings
  // on names need no filter, as each of them is about reading.
  for (Finding& f : TotalsFindings(season, false))
    if (f.aboutReading) findings.push_back(std::move(f));
  for (Finding& f : NamesFindings(season.names)) findings.push_back(std::move(f));
  return findings;
}

// The findings come file by file in the order of the calls, and a problem in one file does not
// keep the others from being checked.
std::vector<Finding> CheckSeason(Season& season) {
  std::vector<Finding> findings;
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
