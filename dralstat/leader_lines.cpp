/*
 * Writes the leaders section of the text report to a sink, line by line: the qualifying rule
 * wrapped to the width, then the boards in the order Leaders gives them. QualifierText stands
 * apart from LeaderLines so that the same sentence can be used elsewhere.
 */
#include "dralstat/leader_lines.h"

#include <fmt/format.h>

#include "season/figure_value.h"
#include "season/innings.h"

namespace stats {

namespace {

std::string MilliText(int64_t milli) {
  std::string text;
  AppendMilli(text, milli);
  return text;
}

}  // namespace

std::string QualifierText(const SeasonSummary& season, const Qualifiers& q) {
  const int64_t games = season.figures.team.games;
  // The per-game minimums are in thousandths, so 1000 is exactly one and takes the singular; 2000
  // over 3 games gives "2 plate appearances" and "6 in 3 games".
  return fmt::format(
      "Ratio leaders qualify with at least {} plate appearance{} (AB + BB) per team game ({} in {} game{}); "
      "ERA and WHIP with at least {} inning{} per team game ({}).",
      MilliText(q.plateAppearancesPerGame), q.plateAppearancesPerGame == 1000 ? "" : "s",
      PlateAppearancesNeeded(season, q), games, games == 1 ? "" : "s",
      MilliText(q.inningsPerGame), q.inningsPerGame == 1000 ? "" : "s",
      InningsText(MilliOutsNeeded(season, q)));
}

void LeaderLines(const SeasonSummary& season, const ReportOptions& options, std::size_t width, const LineSink& sink) {
  sink("Leaders");
  WrappedLines(QualifierText(season, options.qualifiers), width, sink);
  sink("");
  for (const LeaderBoard& board : Leaders(season, options.qualifiers)) {
    // The row callback refers to board, so the table must not outlive this pass of the loop.
    const TableSource table{
        fmt::format("{}{}", board.figure, board.rate ? " (qualified)" : ""),
        {{board.pitching ? "#   Pitcher" : "#   Player", 0}, {board.figure, 0}},
        board.leaders.size(),
        [&board](std::size_t n, std::vector<std::string>& cells) {
          const Leader& leader = board.leaders[n];
          // The rank is padded to four columns, which puts the names under "Player" in the heading
          // "#   Player".
          cells = {fmt::format("{:<4}{}", RankText(leader), leader.name), leader.value};
        },
        false};
    if (board.leaders.empty()) {
      sink(table.title);
      sink(board.rate ? "  no one qualifies yet" : "  no one yet");
      sink("");
      continue;
    }
    TableLines(table, width, sink);
  }
}

}  // namespace stats
