/*
 * Walks the games in the order given, keeping running counts of wins, losses and ties, and writes
 * the record after each one.
 */
#include "season/running_record.h"

#include <fmt/format.h>

namespace stats {

std::vector<std::string> RunningRecords(const SeasonSummary& season, const std::vector<std::size_t>& order) {
  const bool ties = season.figures.team.tied > 0;
  std::vector<std::string> records(season.games.size());
  int64_t won = 0, lost = 0, tied = 0;
  for (const std::size_t i : order) {
    const char outcome = season.games[i].Outcome();
    won += outcome == 'W';
    lost += outcome == 'L';
    tied += outcome == 'T';
    // Stored under the game's own index: with order {2, 0}, records[2] is filled first, and a game
    // that order leaves out keeps an empty text.
    records[i] = ties ? fmt::format("{}-{}-{}", won, lost, tied) : fmt::format("{}-{}", won, lost);
  }
  return records;
}

}  // namespace stats
