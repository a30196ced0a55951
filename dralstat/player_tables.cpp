/*
 * Describes the batting table without building it: the result holds the headings, the row count
 * and a function that fills the cells of one row when asked.
 */
#include "dralstat/player_tables.h"

#include <fmt/format.h>

namespace stats {

TableSource PlayersTable(const SeasonSummary& season) {
  // The function keeps a reference to the season, which must therefore outlive the table. Headings
  // and cells are matched by position, so a new column needs an entry at the same place in both
  // lists.
  return {"Batting by player",
          {{"Player", 0}, {"G", 0}, {"AB", 0}, {"H", 0}, {"2B", 0}, {"3B", 0}, {"HR", 0}, {"R", 0},
           {"RBI", 0}, {"BB", 0}, {"E", 0}, {"AVG", 0}, {"OBP", 0}, {"SLG", 0}, {"OPS", 0}, {"Pos", 0, true}},
          season.players.size(),
          [&season](std::size_t n, std::vector<std::string>& cells) {
            const PlayerTotals& player = season.players[n];
            const Batting& b = player.batting;
            // The assignment replaces whatever the vector held, so one vector can serve row after
            // row.
            cells = {player.name,
                     fmt::format("{}", b.games),
                     fmt::format("{}", b.atBats),
                     fmt::format("{}", b.hits),
                     fmt::format("{}", b.doubles),
                     fmt::format("{}", b.triples),
                     fmt::format("{}", b.homeRuns),
                     fmt::format("{}", b.runs),
                     fmt::format("{}", b.runsBattedIn),
                     fmt::format("{}", b.walks),
                     fmt::format("{}", b.errors),
                     ThreeDecimals(b.Average()),
                     ThreeDecimals(b.OnBase()),
                     ThreeDecimals(b.Slugging()),
                     ThreeDecimals(b.OnBasePlusSlugging()),
                     PositionsPlayed(player.positions)};
          }};
}

}  // namespace stats
