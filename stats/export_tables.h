#pragma once
// Every kind of record of a season as a table: a row per record, a column per field under the
// field's layout name, a few columns in front saying where the record stands.
#include <string>
#include <vector>

#include "stats/data_folder.h"

namespace stats {

enum class Kind { Games, TeamTotals, Players, Pitchers, Names };

struct KindName {
  Kind kind;
  const char* name;      // as typed on the command line and used for file names
  const char* jsonName;  // the member of the "all" document
};
inline constexpr KindName kKinds[] = {
    {Kind::Games, "games", "games"},          {Kind::TeamTotals, "team-totals", "teamTotals"},
    {Kind::Players, "players", "players"},    {Kind::Pitchers, "pitchers", "pitchers"},
    {Kind::Names, "names", "names"},
};

struct Cell {
  bool isNumber = false;
  double number = 0;  // the figure's value, as the programs count it
  std::string text;   // a text as shown (UTF-8, no trailing blanks)
  std::string raw;    // the stored text whole, in UTF-8
};

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;
};

Table ExportTable(const Season& season, Kind kind);

}  // namespace stats
