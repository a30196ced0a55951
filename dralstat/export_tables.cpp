/*
 * Turns one kind of a season's records into a table, a row at a time. WriteTable opens the table
 * and hands over to the function for the kind, which writes the rows and ends the table itself.
 * Record files pass through a LayoutUse, which says how a layout's fields are exported,
 * RecordCells, which forms their cells, and RecordTable, which loops over the records. Columns are
 * known by number alone, so the names from ExportColumns and the numbers given to the writer must
 * stay in step. Text gathers in the output's buffer and is spilled after a row or at the end.
 */
#include "dralstat/export_tables.h"

#include <span>

#include "season/fixed_record.h"
#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/delimited_files.h"
#include "season/season_summary.h"
#include "season/same_bytes.h"
#include "season/game_record.h"

namespace stats {

namespace {

constexpr const char* kOutsColumn = "outs";

// How the fields of a layout are exported: which are figures (counted as the programs count
// them), which one holds innings (followed by its outs), which is left out (reserved bytes
// nothing reads), and the runs of adjacent fields whose cells are formed together.
struct Range {
  // Field indexes in the layout, both ends included.
  int first, last;
};

// The runs have to cover the exported fields once each and in layout order, because the writer
// expects its columns in order. Cell does not look at skipped, so a run must not take in that
// field.
struct LayoutUse {
  std::span<const kit::FieldLayout> fields;
  int firstFigure, lastFigure;
  // -1 when the layout has no innings field; no field index equals it.
  int innings;
  int skipped;  // -1 for none
  std::vector<Range> runs;
};

// Built on the first call and kept until the program ends, so RecordCells can hold a reference to
// it.
const LayoutUse& GameUse() {
  using namespace team;
  static const LayoutUse use{kGameFields, OurScore, WildPitches, InningsPlayed, Reserved,
                             {{KeyName, KeyName}, {GameDate, OpponentName}, {OurScore, WildPitches},
                              {NextGameDate, NextOpponent}, {DeleteMark, DeleteMark}}};
  return use;
}

// With innings and skipped both -1, each field takes exactly one column here.
const LayoutUse& PlayerUse() {
  using namespace player;
  static const LayoutUse use{kPlayerFields, GameAtBats, BattingAverage, -1, -1,
                             {{GameNumber, GameNumber}, {PlayerName, PositionPlayed},
                              {GameAtBats, PassedBalls}, {TotalAtBats, BattingAverage}}};
  return use;
}

const LayoutUse& PitcherUse() {
  using namespace pitcher;
  static const LayoutUse use{kPitcherFields, GameAppearance, TotalEarnedRuns, InningsPitched, Reserved,
                             {{PitcherName, PitcherName}, {GameNumber, GameNumber},
                              {GameAppearance, WildPitches}, {TotalInnings, TotalEarnedRuns}}};
  return use;
}

// Walks the fields just as the RecordCells constructor does: nothing for the skipped field, two
// names for the innings field, one for the others. A change to one of the two loops needs the same
// change in the other, or the cells stand under the wrong headings.
void AddFieldColumns(std::vector<std::string>& columns, const LayoutUse& use) {
  for (std::size_t f = 0; f < use.fields.size(); ++f) {
    const int field = static_cast<int>(f);
    if (field == use.skipped) continue;
    columns.push_back(use.fields[f].name);
    if (field == use.innings) columns.push_back(kOutsColumn);
  }
}

// A view into the record, not a copy. A record that ends inside the field gives a shorter view;
// one that ends before the field's offset makes substr throw.
std::string_view FieldOf(std::string_view record, const kit::FieldLayout& field) {
  return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

// The cells of a record's fields, a run at a time; a run's text is formed again only when its
// bytes differ from those of the record before.
class RecordCells {
 public:
  // firstColumn is the number of cells the lead writes. With 3, field 0 gets column 3 and field 1
  // column 4; an innings field at column 10 puts the next field at 12, since its outs take 11.
  RecordCells(const LayoutUse& use, const RowWriter& writer, std::size_t firstColumn) : use_(use), writer_(writer) {
    std::size_t column = firstColumn;
    for (int f = 0; f < static_cast<int>(use.fields.size()); ++f) {
      // The skipped field gets an entry too, so that columns_ can be indexed by field; its number
      // is simply that of the next field.
      columns_.push_back(column);
      if (f != use.skipped) column += f == use.innings ? 2 : 1;
    }
    for (const Range& range : use.runs) {
      const kit::FieldLayout &first = use.fields[static_cast<std::size_t>(range.first)],
                             &last = use.fields[static_cast<std::size_t>(range.last)];
      // The length reaches from the start of the first field to the end of the last: offsets 10
      // and 20 with a last width of 5 give 15 bytes.
      runs_.push_back({range, static_cast<std::size_t>(first.offset),
                       static_cast<std::size_t>(last.offset + last.width - first.offset), {}, {}, false});
    }
  }

  void Append(std::string& out, std::string_view record) {
    for (Run& run : runs_) {
      const std::string_view bytes = record.substr(run.offset, run.length);
      // The formed flag makes the first record form its text whatever its bytes are. After that,
      // equal bytes mean equal text, as a cell depends on its column and stored bytes and not on
      // the row.
      if (!run.formed || !SameBytes(bytes, run.bytes)) {
        run.text.clear();
        for (int f = run.range.first; f <= run.range.last; ++f) Cell(run.text, f, record);
        // Copied into the run's own string, so the comparison still works once the record's view
        // is gone. In Players and Pitchers one RecordCells serves all the files, and the kept text
        // carries over from one file to the next.
        run.bytes = bytes;
        run.formed = true;
      }
      out += run.text;
    }
  }

 private:
  void Cell(std::string& out, int field, std::string_view record) const {
    const std::string_view stored = FieldOf(record, use_.fields[static_cast<std::size_t>(field)]);
    const std::size_t column = columns_[static_cast<std::size_t>(field)];
    // Tested before the figure range, so that an innings field inside that range still gets its
    // two cells.
    if (field == use_.innings) {
      writer_.Innings(out, column, stored);
    } else if (field >= use_.firstFigure && field <= use_.lastFigure) {
      writer_.Figure(out, column, stored);
    } else {
      writer_.Text(out, column, stored);
    }
  }

  struct Run {
    Range range;
    std::size_t offset, length;
    std::string bytes;  // those the text was formed from
    std::string text;
    bool formed;
  };
  // Both are references: the layout use is a static and the writer belongs to WriteTable, so they
  // outlive the cells.
  const LayoutUse& use_;
  const RowWriter& writer_;
  std::vector<std::size_t> columns_;
  std::vector<Run> runs_;
};

// A table of record files: each row the cells in front (lead), then the record's own.
struct RecordTable {
  const RowWriter& writer;
  RecordCells cells;
  Output& out;
  // Kept across calls of Rows, so that the first row of the whole table is marked as first even
  // when the files before it were empty.
  bool anyRow = false;

  // lead(buffer, n): the cells in front of record n's.
  template <class Lead>
  void Rows(const RecordFile& file, Lead lead) {
    // Records are numbered from 1. A failed output ends the loop before another record is read.
    for (int n = 1; n <= file.Count() && !out.Failed(); ++n) {
      std::string& buffer = out.Buffer();
      writer.BeginRow(buffer, !anyRow);
      anyRow = true;
      lead(buffer, n);
      cells.Append(buffer, file.Record(n));
      writer.EndRow(buffer);
      out.Spill();
    }
  }
};

std::vector<console::Bytes> Names(const Season& season) { return ReadNameFields(season.names.bytes); }

void Games(Season& season, const RowWriter& writer, Output& out) {
  const OpenFile open(season, season.games);
  // The 1 stands for the record number that the lead writes in column 0.
  RecordTable table{writer, RecordCells(GameUse(), writer, 1), out};
  table.Rows(season.games, [&](std::string& buffer, int n) { writer.Count(buffer, 0, n); });
  writer.EndTable(out.Buffer(), table.anyRow);
}

void Players(Season& season, const RowWriter& writer, Output& out) {
  RecordTable table{writer, RecordCells(PlayerUse(), writer, 3), out};
  for (int p = 1; p <= player::kPositionCount; ++p) {
    // Position number and name are the same for the whole file, so their cells are formed once and
    // copied in front of each record; only the record number in column 2 changes.
    std::string lead;
    writer.Count(lead, 0, p);
    writer.Text(lead, 1, player::PositionNumbered(p).displayName);
    RecordFile& file = season.positions[static_cast<std::size_t>(p - 1)];
    const OpenFile open(season, file);
    table.Rows(file, [&](std::string& buffer, int n) {
      buffer += lead;
      writer.Count(buffer, 2, n);
    });
  }
  writer.EndTable(out.Buffer(), table.anyRow);
}

void Pitchers(Season& season, const RowWriter& writer, Output& out) {
  RecordTable table{writer, RecordCells(PitcherUse(), writer, 3), out};
  const std::vector<console::Bytes> names = Names(season);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) {
    // The names list may be shorter than the number of pitchers; those past its end get an empty
    // name, and their records are still written.
    const console::Bytes name = static_cast<std::size_t>(p) <= names.size() ? names[static_cast<std::size_t>(p - 1)] : "";
    std::string lead;
    writer.Count(lead, 0, p);
    writer.Text(lead, 1, name);
    RecordFile& file = season.pitchers[static_cast<std::size_t>(p - 1)];
    const OpenFile open(season, file);
    table.Rows(file, [&](std::string& buffer, int n) {
      buffer += lead;
      writer.Count(buffer, 2, n);
    });
  }
  writer.EndTable(out.Buffer(), table.anyRow);
}

void TeamTotals(const Season& season, const RowWriter& writer, Output& out) {
  std::string& buffer = out.Buffer();
  const std::vector<TotalsLine> lines = ReadTotalsLines(season.totals.bytes);
  const std::optional<team::TeamTotals> totals = LatestTotals(lines);
  if (totals) {
    const std::vector<console::Bytes>* fields = nullptr;
    // LatestTotals gives the figures without the texts they were read from, so the line is looked
    // up again by equal totals. Among equal lines the last one wins. A match is relied on below,
    // where fields is dereferenced.
    for (const TotalsLine& line : lines)
      if (line.totals == totals) fields = &line.fields;
    writer.BeginRow(buffer, true);
    for (int f = 0; f < team::kTotalFieldCount; ++f) {
      // The field number is the column number too, because ExportColumns lists kTotalFieldNames in
      // order.
      const auto c = static_cast<std::size_t>(f);
      if (f == team::LastGameDate) {
        writer.Text(buffer, c, totals->lastGameDate);
      } else {
        writer.Whole(buffer, c, totals->numbers[c], (*fields)[c]);
      }
    }
    writer.EndRow(buffer);
  }
  writer.EndTable(buffer, totals.has_value());
}

void NamesTable(const Season& season, const RowWriter& writer, Output& out) {
  std::string& buffer = out.Buffer();
  const std::vector<console::Bytes> names = Names(season);
  // Declared outside the loop because its end value tells EndTable whether a row was written.
  std::size_t p = 0;
  for (; p < names.size() && p < pitcher::kPitcherCount; ++p) {
    writer.BeginRow(buffer, p == 0);
    writer.Count(buffer, 0, static_cast<int64_t>(p + 1));
    writer.Text(buffer, 1, names[p]);
    writer.EndRow(buffer);
  }
  writer.EndTable(buffer, p > 0);
}

void PlayersByName(Season& season, const RowWriter& writer, Output& out) {
  SummaryParts parts;
  parts.players = true;
  const SeasonSummary summary = Summarize(season, parts);
  bool first = true;
  for (const PlayerTotals& player : summary.players) {
    if (out.Failed()) break;
    std::string& buffer = out.Buffer();
    const Batting& b = player.batting;
    writer.BeginRow(buffer, first);
    first = false;
    writer.Utf8Text(buffer, 0, player.name);
    // Column 0 is the name, 1 to 10 the counts, 11 to 14 the ratios and 15 the positions. Both
    // lists below must keep the order of the names in ExportColumns.
    std::size_t c = 1;
    for (const int64_t n : {b.games, b.atBats, b.hits, b.doubles, b.triples, b.homeRuns, b.runs, b.runsBattedIn,
                            b.walks, b.errors})
      writer.Count(buffer, c++, n);
    for (const Ratio& ratio : {b.Average(), b.OnBase(), b.Slugging(), b.OnBasePlusSlugging()})
      writer.Decimal(buffer, c++, Decimals(ratio, 3));
    writer.Utf8Text(buffer, c, PositionsPlayed(player.positions));
    writer.EndRow(buffer);
    out.Spill();
  }
  writer.EndTable(out.Buffer(), !first);
}

}  // namespace

// The names set before AddFieldColumns are the lead cells; their number, 1 for games and 3 for
// players and pitchers, is the firstColumn given to RecordCells.
std::vector<std::string> ExportColumns(Kind kind) {
  std::vector<std::string> columns;
  switch (kind) {
    case Kind::Games:
      columns = {"record"};
      AddFieldColumns(columns, GameUse());
      break;
    case Kind::TeamTotals:
      for (const char* name : team::kTotalFieldNames) columns.push_back(name);
      break;
    case Kind::Players:
      columns = {"position", "positionName", "record"};
      AddFieldColumns(columns, PlayerUse());
      break;
    case Kind::Pitchers:
      columns = {"pitcherNumber", "assignedName", "record"};
      AddFieldColumns(columns, PitcherUse());
      break;
    case Kind::Names:
      columns = {"pitcherNumber", "name"};
      break;
    case Kind::PlayersByName:
      columns = {"player", "games", "atBats", "hits", "doubles", "triples", "homeRuns", "runs", "runsBattedIn",
                 "walks", "errors", "battingAverage", "onBasePercent", "sluggingPercent", "onBasePlusSlugging",
                 "positions"};
      break;
  }
  return columns;
}

void WriteTable(Season& season, Kind kind, const ExportFormat& format, Output& out) {
  const RowWriter writer(format, ExportColumns(kind));
  writer.BeginTable(out.Buffer());
  switch (kind) {
    case Kind::Games: Games(season, writer, out); break;
    case Kind::TeamTotals: TeamTotals(season, writer, out); break;
    case Kind::Players: Players(season, writer, out); break;
    case Kind::Pitchers: Pitchers(season, writer, out); break;
    case Kind::Names: NamesTable(season, writer, out); break;
    case Kind::PlayersByName: PlayersByName(season, writer, out); break;
  }
  // The end of the table is added after the last row's spill, so it needs one of its own.
  out.Spill();
}

}  // namespace stats
