#pragma once
// The kinds of record of a season as tables of a spreadsheet, the name each goes by on the
// command line and in file names, and its member in a document of them all: what an export
// writes and an import takes back.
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

}  // namespace stats
