#pragma once
// The plain-text season report: the team's season, the positions and the pitchers, in
// columns aligned to a line width.
#include <string>

#include "stats/season_figures.h"

namespace stats {

// The narrowest width the figure columns leave a label room in.
constexpr int kNarrowestReport = 74;

// Precondition: width >= kNarrowestReport.
std::string TextReport(const SeasonFigures& figures, int width);

}  // namespace stats
