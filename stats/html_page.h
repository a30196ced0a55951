#pragma once
// The season as one self-contained page: the report's tables and the charts of the season,
// inline CSS and SVG only, for a screen, a phone or paper.
#include <string>

#include "stats/season_figures.h"

namespace stats {

std::string HtmlPage(const SeasonFigures& figures);

}  // namespace stats
