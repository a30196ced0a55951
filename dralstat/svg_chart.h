#pragma once
// A line chart as inline SVG against the team's game number: one or more series, labelled
// ticks on both axes (game numbers, and the games' dates where they fit), axis titles, a top
// that may cap a few large values (drawn at the cap and marked), and a legend of the series
// drawn. It is drawn twice, for a wide and a narrow screen, so that its labels stay as large on
// a phone as on a desktop; the page's style shows one of the two.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

struct ChartPoint {
  double x;  // the game number
  double y;
};

struct ChartSeries {
  std::string name;  // UTF-8, escaped when written
  std::vector<ChartPoint> points;  // by x
};

struct AxisTick {
  double x;
  std::string label;  // the game number
  std::string date;   // the game's date; shown where there is room
};

struct Chart {
  std::string id;
  std::string title;
  std::string xTitle = "Team's game number";
  std::string yTitle;
  int yDecimals = 0;  // of the axis labels
  std::vector<ChartSeries> series;
  const std::vector<AxisTick>* ticks = nullptr;  // the x ticks to choose from (every game), by x
  std::optional<double> cap;    // values above it are drawn at it, marked
  std::string capText;          // what the mark means, for the caption
  std::string note;             // how the lines are drawn (thinned, smoothed), for the caption
  std::string empty = "No games yet";  // shown when no series has a point
};

// The chart as a <figure>: its title, the two drawings, the legend of the series drawn and the
// notes.
std::string ChartSvg(const Chart& chart);

// Text made safe for HTML content and attribute values.
std::string HtmlEscaped(const std::string& text);
void AppendHtmlEscaped(std::string& out, std::string_view text);

// The series with at most `most` points, evenly spread, the first and the last among them.
std::vector<ChartPoint> Thinned(const std::vector<ChartPoint>& points, std::size_t most);

// The larger of floor and the p-th percentile (0 to 100, nearest rank) of the values.
double CapOf(std::vector<double> values, double floor, double percentile);

}  // namespace stats
