#pragma once
// The season as one self-contained page: the report's tables and the charts of the season,
// inline CSS and SVG only, for a screen, a phone or paper.
#include <string>

#include "stats/output.h"
#include "stats/season_figures.h"

namespace stats {

// figures: with their course game by game.
void WriteHtmlPage(const SeasonFigures& figures, Output& out);

}  // namespace stats
