#pragma once
// The report's three tables as rows of texts, shared by the plain-text report and the page:
// the team's season, one line per position, one line per pitcher.
#include <string>
#include <vector>

#include "stats/season_figures.h"

namespace stats {

struct ReportColumn {
  const char* heading;
  // In the plain-text report, the least width of a figure column (a blank and the figures;
  // wider where a value needs it); the label column takes the rest of the line.
  int width;
};

struct ReportTable {
  std::string title;
  std::vector<ReportColumn> columns;  // the first is the label
  std::vector<std::vector<std::string>> rows;
};

ReportTable TeamTable(const SeasonFigures& figures);
ReportTable BattingTable(const SeasonFigures& figures);
ReportTable PitchingTable(const SeasonFigures& figures);

}  // namespace stats
