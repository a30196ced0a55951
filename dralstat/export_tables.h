#pragma once
// Every kind of record of a season as a table written row by row as the records are read: a
// row per record, a column per field under the field's layout name, a few columns in front
// saying where the record stands, and beside each innings figure its outs.
#include "season/data_folder.h"
#include "dralstat/export_formats.h"
#include "dralstat/output.h"

namespace stats {

enum class Kind { Games, TeamTotals, Players, Pitchers, Names, PlayersByName };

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

// What the season's records make, exported alone and never imported: the batting of each player
// by name.
inline constexpr KindName kDerivedKinds[] = {{Kind::PlayersByName, "players-by-name", "playersByName"}};

// The column names of a kind, in order.
std::vector<std::string> ExportColumns(Kind kind);

// Writes the kind's table to out, opening its record files in turn; stops early once out has failed.
void WriteTable(Season& season, Kind kind, const ExportFormat& format, Output& out);

}  // namespace stats
