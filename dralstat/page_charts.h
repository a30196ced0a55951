#pragma once
// The page's charts of the season against the team's game number: runs scored and allowed
// (a long season's as a moving average), the batting average of each qualified player and the
// ERA of each qualified pitcher through the season (a high ERA capped).
#include "dralstat/report_sections.h"
#include "dralstat/svg_chart.h"

namespace stats {

// A season of more games than this has its runs drawn as a moving average.
inline constexpr std::size_t kSmoothedFrom = 40;
// A line is drawn through at most this many of its points.
inline constexpr std::size_t kMostPoints = 600;

// A tick for every game number, labelled with the number and dated with its first game: what
// each chart's axis chooses its ticks from.
std::vector<AxisTick> GameTicks(const SeasonSummary& season);

Chart RunsChart(const SeasonSummary& season, const std::vector<AxisTick>& ticks);
Chart AverageChart(const SeasonSummary& season, const Qualifiers& qualifiers, const std::vector<AxisTick>& ticks);
Chart EraChart(const SeasonSummary& season, const Qualifiers& qualifiers, const std::vector<AxisTick>& ticks);

}  // namespace stats
