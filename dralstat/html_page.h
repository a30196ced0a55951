#pragma once
// The season as one self-contained page (inline CSS, SVG and a few lines of script, nothing
// fetched) for a screen, a phone or paper: a heading with the season so far, the report's
// tables (sortable by any column where scripts run; the page reads whole without them), the
// leaders, charts against the team's game number, and the game log linked to each game's box
// score further down the page.
#include <string>

#include "dralstat/output.h"
#include "dralstat/report_sections.h"

namespace stats {

// season: with the games, the players, the courses and the box lines. made: the date the page
// is made on, for its footer ("2026-05-01").
void WriteHtmlPage(const SeasonSummary& season, const ReportOptions& options, const std::string& made, Output& out);

// Today's date as the page's footer gives it (SOURCE_DATE_EPOCH when set, for the same bytes
// every run).
std::string PageDate();

}  // namespace stats
