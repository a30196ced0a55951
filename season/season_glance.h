#pragma once
// The season at a glance: the team's record and averages, the latest game and the next one,
// from the game file alone and with the same figures as the report; records that are not game
// records are left out, and counted.
#include <optional>
#include <string>

#include "text/text.h"
#include "season/season_figures.h"

namespace stats {

struct GameResult {
  console::Bytes date;      // as stored, without trailing blanks (code page 437)
  console::Bytes opponent;  // likewise
  int64_t ours = 0, theirs = 0;  // the scores as the figures count them
};

struct NextGame {
  console::Bytes date, opponent;  // as stored, without trailing blanks; either may be empty
};

struct SeasonGlance {
  TeamFigures team;
  std::optional<GameResult> last;  // the last game played (PlayedBefore), of the records of games
  std::optional<NextGame> next;    // the next game that game's record names
  std::string problem;             // why the game file could not be read; empty when it was
  int leftOut = 0;                 // records of the game file that are not game records
  std::string gameFile;            // the game file's name as the folder spells it
};

SeasonGlance GlanceOf(Season& season);

}  // namespace stats
