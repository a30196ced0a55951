#pragma once
// The report's three tables as rows of texts, shared by the plain-text report and the page:
// the team's season, one line per position, one line per pitcher; a position or pitcher
// without a game has no line but is named among those with no games yet.
#include <string>
#include <vector>

#include "season/season_figures.h"

namespace stats {

struct ReportColumn {
  std::string heading;
  // In the plain-text report, the least width of a figure column (a blank and the figures;
  // wider where a value needs it); the label column takes the rest of the line.
  int width;
  // A column that gives way to the labels when the line is short of room: narrower, its text
  // broken after a '/' and carried on the lines below (the positions played).
  bool yields = false;
};

struct ReportTable {
  std::string title;
  std::vector<ReportColumn> columns;  // the first is the label
  std::vector<std::vector<std::string>> rows;
};

ReportTable TeamTable(const SeasonFigures& figures);
ReportTable BattingTable(const SeasonFigures& figures);
ReportTable PitchingTable(const SeasonFigures& figures);

std::vector<std::string> PositionsWithoutGames(const SeasonFigures& figures);
std::vector<std::string> PitchersWithoutGames(const SeasonFigures& figures);
// "No games yet: Second Base, Utility #1"; empty for no names.
std::string NoGamesYet(const std::vector<std::string>& names);

}  // namespace stats
