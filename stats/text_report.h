#pragma once
// The plain-text season report: the team's season, the positions and the pitchers, in
// columns aligned to a line width. Every figure column is as wide as its widest value and a
// blank, so that no two figures ever touch; a table too wide for the line is wrapped, its
// figure columns continued in further blocks under the labels again.
#include <string>

#include "stats/season_figures.h"

namespace stats {

// The narrowest line width a report can be asked for.
constexpr int kNarrowestReport = 20;

// Precondition: width >= kNarrowestReport.
std::string TextReport(const SeasonFigures& figures, int width);

}  // namespace stats
