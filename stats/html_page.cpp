/*
 * Writes the season as a single HTML page in which each table is followed by its chart: team and
 * runs, batting and averages, pitching and earned-run averages. The tables arrive as rows of text
 * and are escaped into markup here. The charts are gathered here as named series of values and
 * drawn by ChartSvg. Each piece is built whole as a string and then sent to the output in page
 * order.
 */
#include "stats/html_page.h"

#include <fmt/format.h>

#include "stats/report_tables.h"
#include "stats/svg_chart.h"

namespace stats {

namespace {

// The scroll and note classes must match the markup written below. A wide table moves sideways
// within its scroll box on a narrow screen; the print rules undo that, since paper cannot scroll.
// Colours are set to print exactly because browsers may otherwise drop backgrounds on paper.
constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 1rem auto; max-width: 60rem; padding: 0 0.75rem; color: #111; }
h1 { font-size: 1.5rem; }
h2 { font-size: 1.15rem; margin-top: 1.5rem; }
.scroll { overflow-x: auto; -webkit-overflow-scrolling: touch; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; white-space: nowrap; }
th, td { padding: 0.2rem 0.5rem; border-bottom: 1px solid #ccc; text-align: right; }
th:first-child, td:first-child { text-align: left; }
thead th { border-bottom: 2px solid #444; }
figure.chart { margin: 1rem 0; }
figure.chart svg { width: 100%; height: auto; max-width: 640px; display: block; }
figcaption { font-weight: bold; margin-bottom: 0.25rem; }
.grid { stroke: #ddd; stroke-width: 1; }
.axis, .empty { font-size: 11px; fill: #444; }
.legend { list-style: none; padding: 0; margin: 0.25rem 0; display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; font-size: 0.85rem; }
.swatch { display: inline-block; width: 0.8rem; height: 0.8rem; margin-right: 0.3rem; vertical-align: middle; }
.note { font-size: 0.85rem; color: #444; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@media print {
  body { max-width: none; margin: 0; }
  .scroll { overflow: visible; }
  table, figure.chart { break-inside: avoid; page-break-inside: avoid; }
  h2 { break-after: avoid; page-break-after: avoid; }
}
)";

// Title, headings and cells are escaped, so a name holding & or < cannot break the markup. The id
// goes in as it is and must be a plain word, unique on the page.
std::string TableHtml(const ReportTable& table, const char* id) {
  std::string html = fmt::format("<h2>{}</h2>\n<div class=\"scroll\">\n<table id=\"{}\">\n<thead><tr>",
                                 HtmlEscaped(table.title), id);
  for (const ReportColumn& column : table.columns) html += fmt::format("<th>{}</th>", HtmlEscaped(column.heading));
  html += "</tr></thead>\n<tbody>\n";
  for (const std::vector<std::string>& row : table.rows) {
    html += "<tr>";
    for (const std::string& cell : row) html += fmt::format("<td>{}</td>", HtmlEscaped(cell));
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n</div>\n";
}

Chart RunsChart(const SeasonFigures& figures) {
  Chart chart{"chart-runs", "Runs scored and allowed, game by game", "runs", 0, {{"Scored", {}}, {"Allowed", {}}}};
  for (const GameLine& game : figures.games) {
    // Indexes 0 and 1 are Scored and Allowed, in the order given above. Every game adds one value
    // to both, which keeps the two series equally long with each game at the same index.
    chart.series[0].values.push_back(static_cast<double>(game.runsFor));
    chart.series[1].values.push_back(static_cast<double>(game.runsAgainst));
  }
  return chart;
}

Chart AverageChart(const SeasonFigures& figures) {
  Chart chart{"chart-average", "Batting average through the season, by position", "AVG", 3, {}};
  // A position without a course gets no series at all, not an empty one.
  for (const PositionLine& line : figures.positions)
    if (!line.averageByGame.empty()) chart.series.push_back({line.name, line.averageByGame});
  return chart;
}

Chart EraChart(const SeasonFigures& figures) {
  Chart chart{"chart-era", "Earned-run average through the season, by pitcher", "ERA", 2, {}};
  for (const PitcherLine& line : figures.pitchers)
    if (!line.eraByGame.empty())
      chart.series.push_back({fmt::format("{} {}", line.number, line.name), line.eraByGame});
  return chart;
}

}  // namespace

// Returns no result: whether the page arrived is learned from the output's Finish, which the
// caller must ask.
void WriteHtmlPage(const SeasonFigures& figures, Output& out) {
  out.Write(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Season report</title>\n<style>");
  out.Write(kStyle);
  out.Write("</style>\n</head>\n<body>\n<h1>Season report</h1>\n");
  out.Write(TableHtml(TeamTable(figures), "team"));
  out.Write(ChartSvg(RunsChart(figures)));
  out.Write(TableHtml(BattingTable(figures), "batting"));
  out.Write(ChartSvg(AverageChart(figures)));
  out.Write(TableHtml(PitchingTable(figures), "pitching"));
  out.Write(ChartSvg(EraChart(figures)));
  out.Write("<p class=\"note\">Figures are summed from the game records. A ratio without a divisor "
            "(no at-bats, no innings) shows \"-\".</p>\n</body>\n</html>\n");
}

}  // namespace stats
