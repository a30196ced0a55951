#pragma once
// The leaders as lines of the plain-text report: what qualifies, then a table a figure.
#include <string>

#include "dralstat/report_sections.h"
#include "season/leaders.h"

namespace stats {

// What qualifies, for the heading: "Ratio leaders qualify with at least 2 plate appearances (AB +
// BB) per team game (6 in 3 games); ERA and WHIP with at least 1 inning per team game (3.0)."
std::string QualifierText(const SeasonSummary& season, const Qualifiers& qualifiers);

void LeaderLines(const SeasonSummary& season, const ReportOptions& options, std::size_t width, const LineSink& sink);

}  // namespace stats
