/*
 * Builds the season's three charts as data and leaves the drawing to others. Each chart keeps a
 * pointer to the caller's tick list, not a copy, so that list must outlive the chart. The runs
 * come straight from the game records, put in order of number; the two ratio charts turn each
 * qualified player's or pitcher's running totals into a line. Lines of more than kMostPoints
 * points are thinned, and a flag gathered over a chart's series decides whether its note says so.
 */
#include "dralstat/page_charts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "season/innings.h"
#include "season/leaders.h"

namespace stats {

namespace {

// Marks a point without a ratio. The drawing breaks the line at a value that is not finite, where
// a zero would show as a real figure.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The games by number (equal numbers in record order).
std::vector<const GameEntry*> ByNumber(const SeasonSummary& season) {
  // The pointers lead into season.games, so they hold only while that list is alive and unchanged.
  std::vector<const GameEntry*> games;
  for (const GameEntry& game : season.games) games.push_back(&game);
  std::stable_sort(games.begin(), games.end(), [](const GameEntry* a, const GameEntry* b) { return a->value < b->value; });
  return games;
}

// The ratio through each game of a course, thinned to what a line can show.
std::vector<ChartPoint> CoursePoints(const std::vector<CoursePoint>& course, double scale, bool& thinned) {
  std::vector<ChartPoint> points;
  // Example: part 3 of whole 18000 at a scale of 27000 gives 4.5. A whole of 0 gives a gap in
  // place of a division by zero.
  for (const CoursePoint& p : course)
    points.push_back({static_cast<double>(p.gameValue),
                      p.whole == 0 ? kNone : scale * static_cast<double>(p.part) / static_cast<double>(p.whole)});
  // Measured before thinning, as the thinned line is never over the limit. The flag is only ever
  // raised, so a short line after a long one does not clear it.
  thinned = thinned || points.size() > kMostPoints;
  return Thinned(points, kMostPoints);
}

// The 600 is written out here: it must change together with kMostPoints.
const char* kThinnedNote = "A line of more than 600 games is drawn through 600 of them, evenly spread.";

}  // namespace

std::vector<AxisTick> GameTicks(const SeasonSummary& season) {
  std::vector<AxisTick> ticks;
  // Equal numbers lie next to each other after the sort, so a look at the last tick is enough to
  // find a repeat.
  for (const GameEntry* game : ByNumber(season))
    if (ticks.empty() || ticks.back().x != static_cast<double>(game->value))
      ticks.push_back({static_cast<double>(game->value), fmt::format_int(game->value).str(), game->date});
  return ticks;
}

Chart RunsChart(const SeasonSummary& season, const std::vector<AxisTick>& ticks) {
  Chart chart;
  chart.id = "chart-runs";
  chart.title = "Runs scored and allowed, game by game";
  chart.yTitle = "Runs";
  chart.ticks = &ticks;
  const std::vector<const GameEntry*> games = ByNumber(season);
  ChartSeries scored{"Scored", {}}, allowed{"Allowed", {}};
  // A long season's zigzag is smoothed: each point the average of the games up to it.
  const std::size_t window =
      games.size() > kSmoothedFrom ? std::max<std::size_t>(5, (games.size() + 6) / 12) : 1;
  // The sums slide along with the window instead of being added up anew for each point. The window
  // is about a twelfth of the season, at least 5: 41 games give 47 / 12 = 3, raised to 5, and 162
  // games give 168 / 12 = 14.
  double forSum = 0, againstSum = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    forSum += static_cast<double>(games[i]->ours);
    againstSum += static_cast<double>(games[i]->theirs);
    if (i >= window) {
      forSum -= static_cast<double>(games[i - window]->ours);
      againstSum -= static_cast<double>(games[i - window]->theirs);
    }
    // Until the window is full the divisor is the number of games so far: the third game is
    // divided by 3. With a window of 1 each point is the game's own runs.
    const double n = static_cast<double>(std::min(window, i + 1));
    const double x = static_cast<double>(games[i]->value);
    scored.points.push_back({x, forSum / n});
    allowed.points.push_back({x, againstSum / n});
  }
  if (window > 1) {
    chart.title = "Runs scored and allowed, moving average";
    chart.note = fmt::format(
        "A season of {} games: each point is the average of the {} games up to it (of fewer at the start).",
        games.size(), window);
    chart.yDecimals = 1;
  }
  bool thinned = false;
  for (ChartSeries* s : {&scored, &allowed}) {
    thinned = thinned || s->points.size() > kMostPoints;
    s->points = Thinned(s->points, kMostPoints);
    chart.series.push_back(std::move(*s));
  }
  // The moving-average note may already be there, so this one is added after it.
  if (thinned) chart.note += std::string(chart.note.empty() ? "" : " ") + kThinnedNote;
  return chart;
}

Chart AverageChart(const SeasonSummary& season, const Qualifiers& qualifiers, const std::vector<AxisTick>& ticks) {
  Chart chart;
  chart.id = "chart-average";
  chart.title = "Batting average through the season, qualified players";
  chart.yTitle = "AVG";
  chart.yDecimals = 3;
  chart.ticks = &ticks;
  chart.empty = fmt::format("No player has {} plate appearances yet", PlateAppearancesNeeded(season, qualifiers));
  bool thinned = false;
  // At-bats are asked for as well, since a player can reach the plate appearances needed without
  // one and then has no average to draw.
  for (const PlayerTotals& player : season.players)
    if (player.batting.atBats > 0 && Qualified(season, qualifiers, player.batting))
      chart.series.push_back({player.name, CoursePoints(player.course, 1, thinned)});
  if (thinned) chart.note = kThinnedNote;
  return chart;
}

Chart EraChart(const SeasonSummary& season, const Qualifiers& qualifiers, const std::vector<AxisTick>& ticks) {
  Chart chart;
  chart.id = "chart-era";
  chart.title = "Earned-run average through the season, qualified pitchers";
  chart.yTitle = "ERA";
  chart.yDecimals = 2;
  chart.ticks = &ticks;
  chart.empty = fmt::format("No pitcher has {} innings yet", InningsText(MilliOutsNeeded(season, qualifiers)));
  bool thinned = false;
  std::vector<double> values;
  // Pitchers are numbered from 1 and their courses are indexed from 0, so a line's number must
  // have its course at number - 1.
  for (const PitcherLine& line : season.figures.pitchers) {
    if (!Qualified(season, qualifiers, line.pitching)) continue;
    ChartSeries series{PitcherLabel(line),
                       CoursePoints(season.pitcherCourse[static_cast<std::size_t>(line.number - 1)], 27000, thinned)};
    // Taken after thinning, so the percentile is that of the points drawn, as the text under the
    // chart says. Gaps come along too; CapOf drops them.
    for (const ChartPoint& p : series.points) values.push_back(p.y);
    chart.series.push_back(std::move(series));
  }
  // One bad outing early on would stretch the axis: the top is the larger of 10 and the 90th
  // percentile, and what lies above is drawn at it, marked.
  const double cap = CapOf(values, 10, 90);
  chart.cap = cap;
  // A comparison with NaN is false, so a gap never brings up the text.
  if (std::any_of(values.begin(), values.end(), [&](double v) { return v > cap; }))
    chart.capText = fmt::format(
        "An ERA above {:.2f} (the larger of 10 and the 90th percentile of the points drawn) is drawn at the top, "
        "marked \u25b2.",
        cap);
  if (thinned) chart.note = kThinnedNote;
  return chart;
}

}  // namespace stats
