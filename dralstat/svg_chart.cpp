/*
 * Turns a chart's data into an HTML figure with two SVG drawings of different shape, a legend and
 * notes. Drawing takes the y axis from YAxisOf and the x ticks from TicksShown, then maps values
 * to drawing units with two small functions. A value that is not finite is a gap throughout. A
 * series has its colour by its place in the list, in the drawings and the legend alike. Thinned
 * and CapOf are for callers, who prepare their points and cap before the chart is drawn.
 */
#include "dralstat/svg_chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace stats {

namespace {

// A drawing of the chart: its size in its own units and the size of its text. The narrow one
// is drawn for a phone at about its own size, so that its text stays at least 12 CSS pixels.
struct Layout {
  const char* name;
  // The four margins are taken off the size to give the plot: the wide drawing keeps 640 - 64 - 40
  // = 536 by 320 - 16 - 72 = 232 units.
  double width, height, left, right, top, bottom;
  double font;
  std::size_t mostTicks;
};

constexpr Layout kWide{"wide", 640, 320, 64, 40, 16, 72, 14, 10};
constexpr Layout kNarrow{"narrow", 360, 300, 54, 36, 16, 66, 13, 5};

// Room a date needs under its tick.
constexpr double kDateRoom = 72;
// A series of at most this many points has a mark at each.
constexpr std::size_t kMostMarkers = 60;

// Colours told apart on screen and in grey print.
constexpr std::array<const char*, 12> kColours = {
    "#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
    "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#393b79", "#637939",
};

// After the twelfth series the colours start again, so series 0 and 12 share one.
const char* Colour(std::size_t n) { return kColours[n % kColours.size()]; }

// 1, 2 or 5 times a power of ten, at or above the value.
double Nice(double value) {
  // Zero has no logarithm, and the top of the axis must be above 0 because values are divided by
  // it. Examples for the rest: 37 has the power 10 and gives 50; 0.34 has the power 0.1 and gives
  // 0.5.
  if (value <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  // The small tolerance keeps a value that rounding left a hair above a step from jumping to the
  // next one.
  for (double step : {1.0, 2.0, 5.0, 10.0})
    if (step * power >= value * (1 - 1e-9)) return step * power;
  return 10 * power;
}

struct YAxis {
  double top;
  std::vector<double> ticks;
};

YAxis YAxisOf(const Chart& chart) {
  // The axis starts at 0, so only the largest finite value matters. With no such value the top
  // becomes 1.
  double largest = 0;
  for (const ChartSeries& s : chart.series)
    for (const ChartPoint& p : s.points)
      if (std::isfinite(p.y)) largest = std::max(largest, p.y);
  YAxis axis;
  if (chart.cap && largest > *chart.cap) {
    // The cap is the top; round ticks below it.
    axis.top = *chart.cap;
    // The last round tick is dropped when it lies within 0.4 of a step of the top, where the
    // labels would crowd. For a cap of 11 the step is 5 and the limit 9, so the ticks are 0, 5 and
    // 11.
    const double step = Nice(axis.top / 5);
    for (double v = 0; v < axis.top - step * 0.4; v += step) axis.ticks.push_back(v);
    axis.ticks.push_back(axis.top);
    return axis;
  }
  // A cap that no value exceeds is not used: with a largest value of 7.3 the top is 10, with ticks
  // at 0, 2, 4, 6, 8 and 10.
  axis.top = Nice(largest);
  // Fifths of a top of 1, 2 or 5 times a power of ten are round numbers too.
  for (int t = 0; t <= 5; ++t) axis.ticks.push_back(axis.top * t / 5);
  return axis;
}

// The round number after step: 1, 2, 5, 10, 20, 50, ...
double NextStep(double step) {
  // The small addition keeps an exact power of ten from falling to the power below when its
  // logarithm comes out slightly low.
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double m = step / power;
  // Compared with values between 1, 2 and 5, as m may not be exact: 20 has m = 2 and gives 50.
  return (m < 1.5 ? 2 : m < 3.5 ? 5 : 10) * power;
}

// The ticks shown (of ticks sorted by x): game numbers at a round step, at most `most` of them,
// the first game too where it has room.
std::vector<const AxisTick*> TicksShown(const std::vector<AxisTick>& ticks, double low, double high, std::size_t most) {
  // The pointers lead into the list of ticks, which must outlive them. For games 1 to 162 and at
  // most 10 ticks the step grows to 20, as 161 / 20 + 1 is about 9; shown are 1, 20, 40 and so on
  // to 160.
  std::vector<const AxisTick*> shown;
  if (ticks.empty()) return shown;
  double step = 1;
  while ((high - low) / step + 1 > static_cast<double>(most)) step = NextStep(step);
  for (const AxisTick& tick : ticks) {
    const bool round = std::fmod(tick.x, step) == 0;
    // The first tick is known by its address and let through even when its number is not round.
    if (!round && &tick != &ticks.front()) continue;
    if (!shown.empty() && tick.x == shown.back()->x) continue;
    // Example: with a step of 20 and a first game 15, game 20 is only 5 away, less than 10, and
    // replaces it.
    if (!shown.empty() && tick.x - shown.back()->x < step * 0.5) {
      // Too close to the first game: the round number takes its place.
      shown.back() = &tick;
      continue;
    }
    shown.push_back(&tick);
  }
  return shown;
}

// An axis label: a figure of three decimals as a scorer writes it (".300").
std::string Number(double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // Only a zero before the point is dropped: 1.000 stays whole.
  if (decimals == 3 && text.starts_with("0.")) text.erase(0, 1);
  return text;
}

std::string Drawing(const Chart& chart, const Layout& layout) {
  const YAxis axis = YAxisOf(chart);
  // The range starts inside out, so that the first x sets both ends. With neither ticks nor points
  // it stays so, and x() then answers with the middle.
  double low = 1e300, high = -1e300;
  static const std::vector<AxisTick> kNoTicks;
  const std::vector<AxisTick>& ticks = chart.ticks ? *chart.ticks : kNoTicks;
  for (const AxisTick& tick : ticks) {
    low = std::min(low, tick.x);
    high = std::max(high, tick.x);
  }
  // Points widen the range as well, so a line stays inside the plot even where the ticks do not
  // reach as far.
  for (const ChartSeries& s : chart.series)
    for (const ChartPoint& p : s.points) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  const double plotWidth = layout.width - layout.left - layout.right;
  const double plotHeight = layout.height - layout.top - layout.bottom;
  const double plotBottom = layout.top + plotHeight;
  // With a single game the range has no length; the point goes to the middle in place of a
  // division by zero.
  auto x = [&](double v) {
    return layout.left + (high <= low ? plotWidth / 2 : plotWidth * (v - low) / (high - low));
  };
  // SVG counts y downwards, hence the 1 minus. The clamp holds values above the cap on the top
  // edge.
  auto y = [&](double v) { return layout.top + plotHeight * (1 - std::clamp(v, 0.0, axis.top) / axis.top); };

  std::string svg = fmt::format(
      "<svg class=\"{}\" viewBox=\"0 0 {} {}\" preserveAspectRatio=\"xMidYMid meet\" role=\"img\" "
      "aria-label=\"{}\" xmlns=\"http://www.w3.org/2000/svg\" font-size=\"{}\">\n",
      layout.name, layout.width, layout.height, HtmlEscaped(chart.title), layout.font);
  for (const double value : axis.ticks) {
    // The label is lowered by a third of the font size, since its y is the baseline, so that the
    // figures sit level with the line.
    svg += fmt::format(
        "<line class=\"grid\" x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\"/>"
        "<text class=\"ytick\" x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n",
        layout.left, y(value), layout.width - layout.right, y(value), layout.left - 6, y(value) + layout.font / 3,
        Number(value, chart.yDecimals));
  }
  // An exact comparison works here because YAxisOf copies the cap into the top unchanged.
  if (chart.cap && axis.top == *chart.cap)
    svg += fmt::format("<line class=\"cap\" x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\"/>\n", layout.left,
                       y(axis.top), layout.width - layout.right, y(axis.top));
  // The x ticks: game numbers, their dates where a date has room.
  const std::vector<const AxisTick*> shown = TicksShown(ticks, low, high, layout.mostTicks);
  // The narrowest gap decides for all ticks, so dates stand under all of them or none. Five even
  // ticks across the narrow plot of 270 units are 67.5 apart and get none; four are 90 apart and
  // do.
  double room = plotWidth;
  for (std::size_t i = 1; i < shown.size(); ++i) room = std::min(room, x(shown[i]->x) - x(shown[i - 1]->x));
  const bool dates = room >= kDateRoom;
  for (const AxisTick* tick : shown) {
    svg += fmt::format(
        "<line class=\"tickmark\" x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\"/>"
        "<text class=\"tick\" x=\"{0:.1f}\" y=\"{3:.1f}\" text-anchor=\"middle\">{4}</text>",
        x(tick->x), plotBottom, plotBottom + 5, plotBottom + 5 + layout.font, HtmlEscaped(tick->label));
    if (dates && !tick->date.empty())
      svg += fmt::format("<text class=\"tick-date\" x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>",
                         x(tick->x), plotBottom + 8 + 2 * layout.font, HtmlEscaped(tick->date));
    svg += '\n';
  }
  svg += fmt::format("<text class=\"axis-title\" x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>\n",
                     layout.left + plotWidth / 2, layout.height - 6, HtmlEscaped(chart.xTitle));
  // The title is turned about its own anchor point, so it keeps its place in the left margin.
  svg += fmt::format(
      "<text class=\"axis-title\" x=\"{0}\" y=\"{1:.1f}\" text-anchor=\"middle\" transform=\"rotate(-90 {0} {1:.1f})\">{2}</text>\n",
      layout.font, layout.top + plotHeight / 2, HtmlEscaped(chart.yTitle));

  bool drawn = false;
  for (std::size_t n = 0; n < chart.series.size(); ++n) {
    const ChartSeries& s = chart.series[n];
    std::string path, marks;
    bool drawing = false;
    for (const ChartPoint& p : s.points) {
      // A gap ends the stroke: the next finite point starts a new one with M instead of L, and no
      // line is drawn across.
      if (!std::isfinite(p.y)) {
        drawing = false;
        continue;
      }
      path += fmt::format("{}{:.1f},{:.1f} ", drawing ? "L" : "M", x(p.x), y(p.y));
      drawing = true;
      // A capped point gets its triangle however long the series is, as the line alone would not
      // show that it was cut. The ordinary circles are for short series, where they also show a
      // point between two gaps, which has no line.
      if (chart.cap && p.y > axis.top) {
        marks += fmt::format("<path class=\"capped\" d=\"M{0:.1f},{1:.1f} l-5,9 h10 z\" fill=\"{2}\"/>", x(p.x),
                             y(axis.top) - 3, Colour(n));
      } else if (s.points.size() <= kMostMarkers) {
        marks += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"{}\"/>", x(p.x), y(p.y), Colour(n));
      }
    }
    // A series of gaps alone adds nothing, and does not count as drawn.
    if (path.empty()) continue;
    drawn = true;
    svg += fmt::format(
        "<path class=\"series\" data-series=\"{}\" d=\"{}\" stroke=\"{}\" fill=\"none\" stroke-width=\"2\"/>\n{}\n",
        HtmlEscaped(s.name), path, Colour(n), marks);
  }
  // The axes stand even without a line, with the chart's text for that case in the middle.
  if (!drawn)
    svg += fmt::format("<text class=\"empty\" x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>\n",
                       layout.left + plotWidth / 2, layout.top + plotHeight / 2, HtmlEscaped(chart.empty));
  return svg + "</svg>\n";
}

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  // The start of the text not yet copied. Plain stretches are copied whole: for "a<b" first "a",
  // then the entity, then "b" after the loop. Both kinds of quote are replaced, so the result can
  // stand inside an attribute too.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char* entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;"
                       : c == '\'' ? "&#39;" : c == '\0' ? " " : nullptr;
    if (entity == nullptr) continue;
    out.append(text.substr(plain, i - plain));
    out += entity;
    plain = i + 1;
  }
  out.append(text.substr(plain));
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text);
  return out;
}

std::vector<ChartPoint> Thinned(const std::vector<ChartPoint>& points, std::size_t most) {
  // A most of 1 would divide by zero below, so a limit under 2 leaves the points as they are.
  if (points.size() <= most || most < 2) return points;
  std::vector<ChartPoint> kept;
  // The first and last points are always kept. For 1201 points and a most of 600 the indices are k
  // * 1200 / 599: 0, 2, 4 and so on to 1200. Multiplying before dividing spreads the rounding
  // evenly, and no point is taken twice.
  for (std::size_t k = 0; k < most; ++k) kept.push_back(points[k * (points.size() - 1) / (most - 1)]);
  return kept;
}

double CapOf(std::vector<double> values, double floor, double percentile) {
  // NaN has no place in an order, and std::sort needs one, so gaps go first. The values are a
  // copy; the caller's stay as they were.
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }), values.end());
  if (values.empty()) return floor;
  std::sort(values.begin(), values.end());
  // The percentile is a value from the list, not one between two: of 20 values the 90th percentile
  // is the 18th smallest. If that is 7.5 and the floor 10, the cap is 10.
  const std::size_t rank = static_cast<std::size_t>(std::ceil(percentile / 100 * static_cast<double>(values.size())));
  // The rank is kept from 1 to the size, as a percentile of 0 would otherwise point before the
  // first value.
  return std::max(floor, values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

std::string ChartSvg(const Chart& chart) {
  std::string html = fmt::format("<figure class=\"chart\" id=\"{}\">\n<figcaption>{}</figcaption>\n",
                                 HtmlEscaped(chart.id), HtmlEscaped(chart.title));
  html += Drawing(chart, kWide);
  html += Drawing(chart, kNarrow);
  std::string legend;
  for (std::size_t n = 0; n < chart.series.size(); ++n) {
    const ChartSeries& s = chart.series[n];
    // A series without a finite point has no line and so no legend entry. The others keep their
    // index, so their colours still match the drawing.
    if (std::none_of(s.points.begin(), s.points.end(), [](const ChartPoint& p) { return std::isfinite(p.y); })) continue;
    legend += fmt::format("<li><span class=\"swatch\" style=\"background:{}\"></span>{}</li>", Colour(n),
                          HtmlEscaped(s.name));
  }
  if (!legend.empty()) html += "<ul class=\"legend\">" + legend + "</ul>\n";
  for (const std::string* note : {&chart.note, &chart.capText})
    if (!note->empty()) html += "<p class=\"chart-note\">" + HtmlEscaped(*note) + "</p>\n";
  return html + "</figure>\n";
}

}  // namespace stats
