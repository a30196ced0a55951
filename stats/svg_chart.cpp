/*
 * Builds a line chart as text: a figure element with an SVG drawing and a legend. ChartSvg first
 * scans all the series for the largest value and the greatest number of games, which fix the two
 * scales, then writes the grid, the axis texts, one path per series and the legend. Values that
 * are not finite are left out of the scale and break the line. Names and titles pass through
 * HtmlEscaped on their way into the markup.
 */
#include "stats/svg_chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace stats {

namespace {

// Units of the viewBox, not pixels. The margins leave a plot 580 wide and 236 high, with room at
// the left and bottom for the axis texts.
constexpr double kWidth = 640, kHeight = 280;
constexpr double kLeft = 48, kRight = 12, kTop = 12, kBottom = 32;
// A series of more games than this is drawn through this many of them, evenly spread (the chart
// is 580 points wide), and without a marker at each.
constexpr std::size_t kMostPoints = 600;
// Separate from the limit above: from 201 to 600 games the line still passes through every game,
// but without markers.
constexpr std::size_t kMostMarkers = 200;

// Colours told apart on screen and in grey print.
constexpr std::array<const char*, 12> kColours = {
    "#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
    "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#393b79", "#637939",
};

// Colours repeat from the thirteenth series on.
const char* Colour(std::size_t n) { return kColours[n % kColours.size()]; }

// A round top for the axis: 1, 2 or 5 times a power of ten, at or above the largest value.
double AxisTop(double largest) {
  // The logarithm below needs a value above 0; a chart of zeros or without values gets an axis
  // from 0 to 1.
  if (largest <= 0) return 1;
  // For 37 the power is 10, and of the steps 10, 20 and 50 the first to reach it is 50. For 0.35
  // the power is 0.1 and the top 0.5.
  const double power = std::pow(10.0, std::floor(std::log10(largest)));
  for (double step : {1.0, 2.0, 5.0, 10.0})
    if (step * power >= largest) return step * power;
  return 10 * power;
}

}  // namespace

// Works on single characters of the input, so the ampersand of an escape just written is not
// escaped again. Bytes of UTF-8 characters pass unchanged.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\0': out += ' '; break;
      default: out += c;
    }
  }
  return out;
}

std::string ChartSvg(const Chart& chart) {
  std::size_t games = 0;
  double largest = 0;
  for (const ChartSeries& s : chart.series) {
    games = std::max(games, s.values.size());
    for (double v : s.values)
      if (std::isfinite(v)) largest = std::max(largest, v);
  }
  const double top = AxisTop(largest);
  const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
  // The first game lies at 48 and the last at 628. A single game goes to the middle, 338, which
  // also avoids dividing by games - 1 = 0.
  auto x = [&](std::size_t i) {
    return kLeft + (games <= 1 ? plotWidth / 2 : plotWidth * static_cast<double>(i) / static_cast<double>(games - 1));
  };
  // SVG counts downwards, so 0 lies at 248 and the axis top at 12. Clamping puts a negative value
  // on the base line.
  auto y = [&](double v) { return kTop + plotHeight * (1 - std::clamp(v, 0.0, top) / top); };

  std::string svg = fmt::format(
      "<figure class=\"chart\" id=\"{}\">\n<figcaption>{}</figcaption>\n"
      "<svg viewBox=\"0 0 {} {}\" preserveAspectRatio=\"xMidYMid meet\" role=\"img\" "
      "aria-label=\"{}\" xmlns=\"http://www.w3.org/2000/svg\">\n",
      HtmlEscaped(chart.id), HtmlEscaped(chart.title), kWidth, kHeight, HtmlEscaped(chart.title));
  // Fifths of a top of 1, 2 or 5 times a power of ten are round numbers too.
  for (int tick = 0; tick <= 5; ++tick) {
    const double value = top * tick / 5;
    svg += fmt::format(
        "<line class=\"grid\" x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\"/>"
        "<text class=\"axis\" x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{:.{}f}</text>\n",
        kLeft, y(value), kWidth - kRight, y(value), kLeft - 6, y(value) + 4, value, chart.yDecimals);
  }
  svg += fmt::format("<text class=\"axis\" x=\"{}\" y=\"{}\" text-anchor=\"middle\">game</text>\n",
                     kLeft + plotWidth / 2, kHeight - 4);
  svg += fmt::format(
      "<text class=\"axis\" x=\"12\" y=\"{}\" text-anchor=\"middle\" transform=\"rotate(-90 12 {})\">{}</text>\n",
      kTop + plotHeight / 2, kTop + plotHeight / 2, HtmlEscaped(chart.yLabel));
  if (games == 0) {
    svg += fmt::format("<text class=\"empty\" x=\"{}\" y=\"{}\" text-anchor=\"middle\">No games yet</text>\n",
                       kLeft + plotWidth / 2, kTop + plotHeight / 2);
  }
  // The games drawn: every one, or kMostPoints of them evenly spread, the first and the last among them.
  std::vector<std::size_t> drawn;
  const std::size_t points = std::min(games, kMostPoints);
  // With 1201 games and 600 points, k = 0, 1 and 599 pick games 0, 2 and 1200. The division is
  // reached only with 600 points, so its divisor is 599.
  for (std::size_t k = 0; k < points; ++k) drawn.push_back(points == games ? k : k * (games - 1) / (points - 1));
  for (std::size_t n = 0; n < chart.series.size(); ++n) {
    const ChartSeries& s = chart.series[n];
    std::string path;
    bool drawing = false;
    for (std::size_t i : drawn) {
      // A series shorter than the longest one has no value for the remaining games, and its line
      // ends early.
      const double v = i < s.values.size() ? s.values[i] : std::numeric_limits<double>::quiet_NaN();
      if (!std::isfinite(v)) {
        drawing = false;
        continue;
      }
      // M starts a new stretch after a gap, L continues the current one; that is what keeps a gap
      // from being bridged.
      path += fmt::format("{}{:.1f},{:.1f} ", drawing ? "L" : "M", x(i), y(v));
      drawing = true;
    }
    if (path.empty()) continue;
    svg += fmt::format(
        "<path class=\"series\" data-series=\"{}\" d=\"{}\" stroke=\"{}\" fill=\"none\" "
        "stroke-width=\"2\"/>\n",
        HtmlEscaped(s.name), path, Colour(n));
    // A value with gaps on both sides has a start but no line to it, so its marker is what makes
    // it visible.
    if (games <= kMostMarkers)
      for (std::size_t i = 0; i < s.values.size(); ++i)
        if (std::isfinite(s.values[i]))
          svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.5\" fill=\"{}\"/>", x(i),
                             y(s.values[i]), Colour(n));
    svg += '\n';
  }
  svg += "</svg>\n<ul class=\"legend\">";
  // Uses the same index for the colour as the paths do, so a series skipped above for want of
  // values is still listed and shifts no other colour.
  for (std::size_t n = 0; n < chart.series.size(); ++n)
    svg += fmt::format("<li><span class=\"swatch\" style=\"background:{}\"></span>{}</li>", Colour(n),
                       HtmlEscaped(chart.series[n].name));
  svg += "</ul>\n</figure>\n";
  return svg;
}

}  // namespace stats
