/*
 * Builds the table of one kind of record from a loaded season. For record files a LayoutUse drives
 * both the column names and the cells: each field is cut from the record by its offset and width,
 * then becomes a figure or a text according to its place in the layout. The team totals and the
 * pitchers' names are read from delimited text instead and have their own builders. Lead cells
 * such as the record number are put in front by hand, in the order of the columns named for them.
 */
#include "stats/export_tables.h"

#include <span>

#include "console/numbers.h"
#include "kit/fixed_record.h"
#include "pitcher/pitcher_record.h"
#include "player/player_record.h"
#include "stats/delimited_files.h"
#include "stats/field_text.h"
#include "team/game_record.h"

namespace stats {

namespace {

// Which fields of a layout are figures (counted with NumberValue) and which are left out
// (reserved bytes nothing reads).
struct LayoutUse {
  std::span<const kit::FieldLayout> fields;
  // Both ends are included, so the figures of a layout must stand side by side.
  int firstFigure, lastFigure;
  int skipped;  // -1 for none
};

constexpr LayoutUse kGameUse{team::kGameFields, team::OurScore, team::WildPitches, team::Reserved};
constexpr LayoutUse kPlayerUse{player::kPlayerFields, player::GameAtBats, player::BattingAverage, -1};
constexpr LayoutUse kPitcherUse{pitcher::kPitcherFields, pitcher::GameAppearance,
                                pitcher::TotalEarnedRuns, pitcher::Reserved};

Cell TextCell(std::string_view stored) { return {false, 0, ShownText(stored), RawText(stored)}; }

// The value and the stored spelling travel together: a field that counts as 0.35 is shown as 0.35,
// while its raw text keeps the blanks and digits of the file.
Cell NumberCell(double value, std::string_view stored) {
  return {true, value, NumberText(value), RawText(stored)};
}

// For numbers worked out here, not stored in a file; their own digits serve as the raw text.
Cell CountCell(int value) { return NumberCell(value, std::to_string(value)); }

// Must skip the same field as AddFieldCells and keep the same order, or the later columns would
// stand over the wrong cells.
void AddFieldColumns(Table& table, const LayoutUse& use) {
  for (std::size_t f = 0; f < use.fields.size(); ++f)
    if (static_cast<int>(f) != use.skipped) table.columns.push_back(use.fields[f].name);
}

void AddFieldCells(std::vector<Cell>& row, const LayoutUse& use, std::string_view record) {
  for (std::size_t f = 0; f < use.fields.size(); ++f) {
    const int field = static_cast<int>(f);
    if (field == use.skipped) continue;
    const kit::FieldLayout& layout = use.fields[f];
    // substr throws when the offset lies past the end of the record and cuts the field short when
    // only its width does, so the record should be as long as its layout.
    const std::string_view stored =
        record.substr(static_cast<std::size_t>(layout.offset), static_cast<std::size_t>(layout.width));
    row.push_back(field >= use.firstFigure && field <= use.lastFigure
                      ? NumberCell(console::NumberValue(stored), stored)
                      : TextCell(stored));
  }
}

Table Games(const Season& season) {
  Table table;
  table.columns.push_back("record");
  AddFieldColumns(table, kGameUse);
  for (int n = 1; n <= season.games.Count(); ++n) {
    std::vector<Cell> row{CountCell(n)};
    AddFieldCells(row, kGameUse, season.games.Record(n));
    table.rows.push_back(std::move(row));
  }
  return table;
}

// At most one row: without readable totals the table has its columns only.
Table TeamTotals(const Season& season) {
  Table table;
  for (const char* name : team::kTotalFieldNames) table.columns.push_back(name);
  const std::vector<TotalsLine> lines = ReadTotalsLines(season.totals.bytes);
  const std::optional<team::TeamTotals> totals = LatestTotals(lines);
  if (!totals) return table;
  const std::vector<console::Bytes>* fields = nullptr;
  // LatestTotals gives the values but not the line they came from, so that line is looked up again
  // for its stored fields. Of equal lines the last is taken. The pointer is used unchecked below
  // and points into lines, which must therefore stay alive and unchanged.
  for (const TotalsLine& line : lines)
    if (line.totals == totals) fields = &line.fields;
  std::vector<Cell> row;
  for (int f = 0; f < team::kTotalFieldCount; ++f) {
    const console::Bytes& stored = (*fields)[static_cast<std::size_t>(f)];
    row.push_back(f == team::LastGameDate ? TextCell(totals->lastGameDate)
                                          : NumberCell(totals->numbers[static_cast<std::size_t>(f)], stored));
  }
  table.rows.push_back(std::move(row));
  return table;
}

Table Players(const Season& season) {
  Table table;
  table.columns = {"position", "positionName", "record"};
  AddFieldColumns(table, kPlayerUse);
  for (int p = 1; p <= player::kPositionCount; ++p) {
    // Positions count from 1 and the array from 0. A file without records adds no rows.
    const RecordFile& file = season.positions[static_cast<std::size_t>(p - 1)];
    const char* name = player::PositionNumbered(p).displayName;
    for (int n = 1; n <= file.Count(); ++n) {
      std::vector<Cell> row{CountCell(p), TextCell(name), CountCell(n)};
      AddFieldCells(row, kPlayerUse, file.Record(n));
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

std::vector<console::Bytes> Names(const Season& season) { return ReadNameFields(season.names.bytes); }

Table Pitchers(const Season& season) {
  Table table;
  table.columns = {"pitcherNumber", "assignedName", "record"};
  AddFieldColumns(table, kPitcherUse);
  const std::vector<console::Bytes> names = Names(season);
  for (int p = 1; p <= pitcher::kPitcherCount; ++p) {
    const RecordFile& file = season.pitchers[static_cast<std::size_t>(p - 1)];
    // The names read may be fewer than the pitchers: with two names, the records of pitcher 3 are
    // still listed, under an empty name.
    const console::Bytes name = static_cast<std::size_t>(p) <= names.size() ? names[static_cast<std::size_t>(p - 1)] : "";
    for (int n = 1; n <= file.Count(); ++n) {
      std::vector<Cell> row{CountCell(p), TextCell(name), CountCell(n)};
      AddFieldCells(row, kPitcherUse, file.Record(n));
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

Table NamesTable(const Season& season) {
  Table table;
  table.columns = {"pitcherNumber", "name"};
  const std::vector<console::Bytes> names = Names(season);
  // Stops at the shorter of the two, so a name beyond the last pitcher is left out and a missing
  // one gets no row.
  for (std::size_t p = 0; p < names.size() && p < pitcher::kPitcherCount; ++p)
    table.rows.push_back({CountCell(static_cast<int>(p + 1)), TextCell(names[p])});
  return table;
}

}  // namespace

Table ExportTable(const Season& season, Kind kind) {
  switch (kind) {
    case Kind::Games: return Games(season);
    case Kind::TeamTotals: return TeamTotals(season);
    case Kind::Players: return Players(season);
    case Kind::Pitchers: return Pitchers(season);
    case Kind::Names: return NamesTable(season);
  }
  // Reached by a value that no case takes: a table without columns or rows.
  return {};
}

}  // namespace stats
