#pragma once
// The batting of each player by name, every position he played in one line, as rows of texts
// for the plain-text report, the page and the export.
#include <string>
#include <vector>

#include "season/season_summary.h"
#include "dralstat/text_report.h"

namespace stats {

// Player, G, AB, H, 2B, 3B, HR, R, RBI, BB, E, AVG, OBP, SLG, OPS, Pos; a row per player, in
// name order.
TableSource PlayersTable(const SeasonSummary& season);

}  // namespace stats
