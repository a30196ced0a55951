#pragma once
// How much a season holds, as a new season's screen tells what it will empty: its games and
// their record, and the lines of the position and pitcher files.
#include <cstdint>
#include <string>

#include "season/season_figures.h"

namespace stats {

struct SeasonSize {
  TeamFigures team;          // the games, won, lost and tied
  int64_t playerLines = 0;   // records of the twelve position files
  int64_t pitcherLines = 0;  // records of the six pitcher files
};

SeasonSize SizeOf(const std::string& folder);

// "30 games, 16-14-0, 412 player lines, 60 pitcher lines".
std::string SizeText(const SeasonSize& size);

}  // namespace stats
