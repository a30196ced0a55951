#pragma once
// A line chart as inline SVG that scales to its container: one or more series over the games
// of the season, a gap where a value is missing.
#include <string>
#include <vector>

namespace stats {

struct ChartSeries {
  std::string name;  // UTF-8, escaped when written
  std::vector<double> values;  // value i is at game i + 1; NaN: none
};

struct Chart {
  std::string id;
  std::string title;
  std::string yLabel;
  int yDecimals = 0;  // of the axis labels
  std::vector<ChartSeries> series;
};

// The chart as a <figure> holding the SVG and its legend.
std::string ChartSvg(const Chart& chart);

// Text made safe for HTML content and attribute values.
std::string HtmlEscaped(const std::string& text);

}  // namespace stats
