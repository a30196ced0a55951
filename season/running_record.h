#pragma once
// The team's won-lost record through each game, counted in the order the games were played.
#include <string>
#include <vector>

#include "season/season_summary.h"

namespace stats {

// The record through each game of order ("2-1", "2-1-1" in a season with a tie), by record order
// of the games.
std::vector<std::string> RunningRecords(const SeasonSummary& season, const std::vector<std::size_t>& order);

}  // namespace stats
