/*
 * Writes the season report as one self-contained HTML page, with its styles, charts and sorting
 * script inside it. WriteHtmlPage sends the sections in page order to the output; the order of
 * play and the game ticks are worked out once and shared by the sections and charts that need
 * them. Long tables add rows to the output's buffer and spill it after each one, and they stop
 * when the output has failed. Links depend on matching ids: the navigation on the section ids, the
 * game log on the ids of the box scores.
 */
#include "dralstat/html_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "dralstat/game_log.h"
#include "season/innings.h"
#include "dralstat/leader_lines.h"
#include "dralstat/page_charts.h"
#include "dralstat/player_tables.h"
#include "dralstat/report_tables.h"
#include "dralstat/schedule.h"
#include "dralstat/svg_chart.h"

#ifndef DRALSTAT_VERSION
// Used when the build defines no version; it is shown in the page's footer.
#define DRALSTAT_VERSION "0"
#endif

namespace stats {

namespace {

// Every text at least 12 CSS pixels, on a phone too: the smallest is .8rem.
constexpr const char* kStyle = R"(
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { font-family: sans-serif; font-size: 16px; line-height: 1.35; margin: 1rem auto; max-width: 62rem; padding: 0 0.75rem; color: #111; }
h1 { font-size: 1.5rem; margin-bottom: 0.25rem; }
h2 { font-size: 1.2rem; margin-top: 1.75rem; }
h3 { font-size: 1.05rem; margin: 1.25rem 0 0.5rem; }
.season { font-size: 1.1rem; font-weight: bold; margin: 0.25rem 0; }
.record { margin: 0.25rem 0 0.75rem; }
nav { margin: 0.5rem 0 1rem; }
nav a { margin-right: 0.75rem; white-space: nowrap; }
.scroll { overflow-x: auto; -webkit-overflow-scrolling: touch; max-width: 100%; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; white-space: nowrap; font-size: 0.95rem; }
th, td { padding: 0.2rem 0.5rem; border-bottom: 1px solid #ccc; text-align: right; }
th:first-child, td:first-child, .text { text-align: left; }
thead th { border-bottom: 2px solid #444; }
table.sortable thead th { cursor: pointer; }
table.sortable thead th[aria-sort="ascending"]::after { content: " \25b2"; }
table.sortable thead th[aria-sort="descending"]::after { content: " \25bc"; }
.boards { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 0.5rem 1.5rem; }
caption { text-align: left; font-weight: bold; padding: 0.25rem 0; }
figure.chart { margin: 1rem 0; }
figure.chart svg { width: 100%; height: auto; display: block; }
figure.chart svg.wide { max-width: 640px; }
figure.chart svg.narrow { display: none; max-width: 480px; }
@media (max-width: 600px) {
  figure.chart svg.wide { display: none; }
  figure.chart svg.narrow { display: block; }
}
figcaption { font-weight: bold; margin-bottom: 0.25rem; }
svg text { fill: #333; }
.axis-title { font-weight: bold; }
.grid { stroke: #ddd; stroke-width: 1; }
.tickmark { stroke: #666; stroke-width: 1; }
.cap { stroke: #888; stroke-width: 1; stroke-dasharray: 4 3; }
.legend { list-style: none; padding: 0; margin: 0.25rem 0; display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; font-size: 0.875rem; }
.swatch { display: inline-block; width: 0.8rem; height: 0.8rem; margin-right: 0.3rem; vertical-align: middle; }
.note, .chart-note, .none, footer { font-size: 0.875rem; color: #444; }
.box { border-top: 1px solid #bbb; margin-top: 1rem; }
.back { font-size: 0.875rem; }
footer { margin-top: 2rem; border-top: 1px solid #ccc; padding-top: 0.5rem; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@media print {
  body { max-width: none; margin: 0; }
  nav, .back { display: none; }
  .scroll { overflow: visible; }
  figure.chart svg.wide { display: block; }
  figure.chart svg.narrow { display: none; }
  thead { display: table-header-group; }
  table, tr, figure.chart, .box { break-inside: avoid; page-break-inside: avoid; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
}
)";

// Click (or Enter on) a heading to sort by its column; again to turn the order round. A cell's
// data-v, when it has one, is what it sorts by.
constexpr const char* kScript = R"(
document.querySelectorAll('table.sortable').forEach(function (table) {
  var heads = table.querySelectorAll('thead th');
  heads.forEach(function (th, column) {
    th.tabIndex = 0;
    function key(row) {
      var cell = row.cells[column], v = cell.getAttribute('data-v');
      var text = v !== null ? v : cell.textContent.trim();
      return /^-?[0-9]*\.?[0-9]+$/.test(text) ? parseFloat(text) : text.toLowerCase();
    }
    function sort() {
      var down = th.getAttribute('aria-sort') !== 'descending';
      heads.forEach(function (h) { h.removeAttribute('aria-sort'); });
      th.setAttribute('aria-sort', down ? 'descending' : 'ascending');
      var body = table.tBodies[0], rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = key(a), y = key(b), order;
        if (typeof x !== typeof y) order = typeof x === 'number' ? 1 : -1;
        else order = x < y ? -1 : x > y ? 1 : 0;
        return down ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    }
    th.addEventListener('click', sort);
    th.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); sort(); }
    });
  });
});
)";

// For a text that becomes part of a larger string; AppendHtmlEscaped does the same straight into a
// buffer, without a string in between.
std::string E(const std::string& text) { return HtmlEscaped(text); }

// Puts the digits straight into the buffer, with no temporary string for each figure of a long
// table.
void Append(std::string& out, int64_t n) {
  const fmt::format_int digits(n);
  out.append(digits.data(), digits.size());
}

// A table of the report, its rows written as they are formed; captioned with its title.
void WriteTable(const TableSource& table, const std::string& id, const char* classes, Output& out, bool caption = false) {
  // Used for the head alone; each row asks for the buffer again, after the spill of the row
  // before.
  std::string& head = out.Buffer();
  head += fmt::format("<div class=\"scroll\">\n<table id=\"{}\" class=\"{}\">\n", E(id), classes);
  if (caption) head += "<caption>" + E(table.title) + "</caption>\n";
  head += "<thead><tr>";
  for (const ReportColumn& column : table.columns) head += fmt::format("<th scope=\"col\">{}</th>", E(column.heading));
  head += "</tr></thead>\n<tbody>\n";
  // Declared outside the loop so that its storage can serve again; a row function replaces the
  // cells of the row before.
  std::vector<std::string> cells;
  // Ends early once the output has failed, so no more rows are formed for nothing.
  for (std::size_t n = 0; n < table.rows && !out.Failed(); ++n) {
    table.row(n, cells);
    std::string& buffer = out.Buffer();
    buffer += "<tr>";
    for (const std::string& cell : cells) {
      buffer += "<td>";
      AppendHtmlEscaped(buffer, cell);
      buffer += "</td>";
    }
    buffer += "</tr>\n";
    out.Spill();
  }
  out.Write("</tbody>\n</table>\n</div>\n");
}

void NoGamesParagraph(const std::vector<std::string>& names, Output& out) {
  // With no names to list, no paragraph is written at all.
  if (!names.empty()) out.Write("<p class=\"none\">" + E(NoGamesYet(names)) + "</p>\n");
}

void Heading(const SeasonSummary& season, Output& out) {
  const TeamFigures& t = season.figures.team;
  out.Write("<header>\n<h1>Season report</h1>\n");
  if (season.games.empty()) {
    out.Write("<p class=\"season\" id=\"season-heading\">No games yet</p>\n</header>\n");
    return;
  }
  // The latest game is the last one played, which need not be the last in the file. The return
  // above ensures that there is one.
  const GameEntry& latest = season.games[season.PlayedOrder().back()];
  out.Write(fmt::format("<p class=\"season\" id=\"season-heading\">Season through game {}{}</p>\n", E(latest.number),
                        latest.date.empty() ? "" : ", " + E(latest.date)));
  // Ties are mentioned only when there are some, and a single run takes no "s": "Won 1, lost 0 · 1
  // run for, 0 against".
  out.Write(fmt::format(
      "<p class=\"record\" id=\"season-record\">Won {}, lost {}{} &middot; {} run{} for, {} against</p>\n</header>\n",
      t.won, t.lost, t.tied > 0 ? fmt::format(", tied {}", t.tied) : "", t.runsFor, t.runsFor == 1 ? "" : "s",
      t.runsAgainst));
}

void Leaders(const SeasonSummary& season, const ReportOptions& options, Output& out) {
  out.Write("<section id=\"leaders\">\n<h2>Leaders</h2>\n");
  out.Write("<p class=\"note\">" + E(QualifierText(season, options.qualifiers)) + "</p>\n<div class=\"boards\">\n");
  // The qualifier stats:: calls the function that works out the boards, not the one being defined
  // here.
  for (const LeaderBoard& board : stats::Leaders(season, options.qualifiers)) {
    std::string html = fmt::format("<table class=\"board\" id=\"leaders-{}\">\n<caption>{}{}</caption>\n", board.figure,
                                   board.figure, board.rate ? " (qualified)" : "");
    // An empty board still gets one line. A rate board lists qualified players, so its wording
    // differs from that of a board of counts.
    if (board.leaders.empty()) html += fmt::format("<tbody><tr><td class=\"text\">{}</td></tr></tbody>", board.rate ? "No one qualifies yet" : "No one yet");
    for (const Leader& leader : board.leaders)
      html += fmt::format("<tr><td>{}</td><td class=\"text\">{}</td><td>{}</td></tr>\n", RankText(leader),
                          E(leader.name), E(leader.value));
    out.Write(html + "</table>\n");
  }
  out.Write("</div>\n</section>\n");
}

// The date as a number to sort by (20240401); the text itself when it is no date.
std::string DateKey(const std::string& date) {
  const std::optional<CalendarDate> d = ParseGameDate(date);
  return d ? fmt::format("{:04}{:02}{:02}", d->year, d->month, d->day) : date;
}

void GameLog(const SeasonSummary& season, const std::vector<std::size_t>& order, const std::vector<std::string>& records,
             Output& out) {
  out.Write("<section id=\"game-log\">\n<h2>Game log</h2>\n");
  // The section is written even without games, so that the navigation link has a target.
  if (order.empty()) {
    out.Write("<p class=\"none\">No games yet.</p>\n</section>\n");
    return;
  }
  out.Write(
      "<p class=\"note\">Each game number leads to the game's box score below.</p>\n"
      "<div class=\"scroll\">\n<table id=\"games\" class=\"sortable\">\n<thead><tr><th scope=\"col\">Game</th>"
      "<th scope=\"col\" class=\"text\">Date</th><th scope=\"col\" class=\"text\">Opponent</th><th scope=\"col\">Score</th>"
      "<th scope=\"col\">W/L/T</th><th scope=\"col\">IP</th><th scope=\"col\">H</th><th scope=\"col\">R</th>"
      "<th scope=\"col\">E</th><th scope=\"col\">Record</th></tr></thead>\n<tbody>\n");
  for (std::size_t n = 0; n < order.size() && !out.Failed(); ++n) {
    const GameEntry& game = season.games[order[n]];
    std::string& b = out.Buffer();
    b += "<tr><td data-v=\"";
    // The cell sorts by the place in the order played, whatever the text of the game number looks
    // like.
    Append(b, static_cast<int64_t>(n));
    b += "\"><a href=\"#game-";
    // The link uses the record number because several games can share a game number. BoxScores
    // builds its section id the same way; the two must agree.
    Append(b, game.record);
    b += "\">";
    AppendHtmlEscaped(b, game.number);
    b += "</a></td><td class=\"text\" data-v=\"";
    AppendHtmlEscaped(b, DateKey(game.date));
    b += "\">";
    AppendHtmlEscaped(b, game.date);
    b += "</td><td class=\"text\">";
    AppendHtmlEscaped(b, game.opponent);
    b += "</td><td data-v=\"";
    // Scores sort by the margin: 5-3 gives 2 and 2-6 gives -4. The script's number pattern accepts
    // the minus sign.
    Append(b, game.ours - game.theirs);
    b += "\">";
    b += ScoreText(game);
    b += "</td><td>";
    b += game.Outcome();
    b += "</td><td>";
    AppendInningsText(b, game.milliOuts);
    // These follow the headings H, R and E; R is our own score once more.
    for (const int64_t figure : {game.hits, game.ours, game.errors}) {
      b += "</td><td>";
      Append(b, figure);
    }
    b += "</td><td data-v=\"";
    // A running record is text and would sort badly as such, so this column also sorts by the
    // order played.
    Append(b, static_cast<int64_t>(n));
    b += "\">";
    b += records[order[n]];
    b += "</td></tr>\n";
    out.Spill();
  }
  out.Write("</tbody>\n</table>\n</div>\n</section>\n");
}

// The caption and headings of a table, made once for every box score.
std::string TableHead(const TableSource& table) {
  // Reads the title and columns and never calls the row function, so the table of any one game
  // will do.
  std::string head = "<caption>" + E(table.title) + "</caption>\n<thead><tr>";
  for (const ReportColumn& column : table.columns) head += "<th scope=\"col\">" + E(column.heading) + "</th>";
  return head + "</tr></thead>\n<tbody>\n";
}

// A box score's table, a row at a time straight into the output (a long season has a line for
// every record); closing cell tags left out, as HTML allows.
template <class Row>
void BoxTable(const std::string& head, const std::string& id, std::size_t rows, Row row, Output& out,
              const char* classes = "") {
  // The row callback gets the buffer and the row number, and must write the opening row tag
  // itself. The id goes in as it is; the callers build it from "game-", a record number and a
  // fixed word.
  std::string& b = out.Buffer();
  b += "<div class=\"scroll\">\n<table id=\"";
  b += id;
  b += "\" class=\"";
  b += classes;
  b += "\">\n";
  b += head;
  for (std::size_t n = 0; n < rows && !out.Failed(); ++n) {
    // The buffer is fetched anew for each row, since the row before has been spilled.
    row(out.Buffer(), n);
    out.Spill();
  }
  out.Write("</tbody>\n</table>\n</div>\n");
}

void BoxScores(const SeasonSummary& season, const std::vector<std::size_t>& order, Output& out) {
  // Without games there is no section, and season.games[order.front()] below needs at least one
  // entry.
  if (order.empty()) return;
  out.Write("<section id=\"box-scores\">\n<h2>Box scores</h2>\n");
  // Each name made safe once.
  std::vector<std::string> players, pitchers;
  // The lists keep the order of their sources, so a player's index and a pitcher's number less one
  // find the escaped name.
  for (const PlayerTotals& player : season.players) players.push_back(E(player.name));
  for (const PitcherLine& line : season.figures.pitchers) pitchers.push_back(E(PitcherLabel(line)));
  // Outside the loop so that its storage is used again for each game.
  std::vector<std::size_t> lineOrder;
  // Lends its tables for their headings only; no figure of this game is taken from them.
  const GameEntry& any = season.games[order.front()];
  const std::string teamHead = TableHead(BoxTeamTable(any)), battingHead = TableHead(BoxBattingTable(season, any)),
                    pitchingHead = TableHead(BoxPitchingTable(season, any));
  for (const std::size_t i : order) {
    // Leaves the section unclosed, which no longer matters once the output has failed.
    if (out.Failed()) return;
    const GameEntry& game = season.games[i];
    std::string id = "game-";
    Append(id, game.record);
    std::string& head = out.Buffer();
    head += "<section class=\"box\" id=\"";
    // The bare id, such as game-12, is the target of the game log's link. The hyphen added further
    // down turns it into the prefix for the tables: game-12-team, game-12-batting and
    // game-12-pitching.
    head += id;
    head += "\">\n<h3>";
    AppendHtmlEscaped(head, BoxHeading(game));
    head += "</h3>\n";
    id += '-';
    // The cells must follow the columns of BoxTeamTable, whose headings are in teamHead: the game,
    // the two scores, the innings, then twelve counts, sixteen in all.
    BoxTable(teamHead, id + "team", 1, [&](std::string& b, std::size_t) {
      b += "<tr><td>Game ";
      AppendHtmlEscaped(b, game.number);
      for (const int64_t figure : {game.ours, game.theirs}) {
        b += "<td>";
        Append(b, figure);
      }
      b += "<td>";
      AppendInningsText(b, game.milliOuts);
      for (const int64_t figure : {game.atBats, game.hits, game.doubles, game.triples, game.homeRuns, game.runsBattedIn,
                                   game.walks, game.errors, game.passedBalls, game.hitsGivenUp, game.earnedRunsOpp,
                                   game.wildPitches}) {
        b += "<td>";
        Append(b, figure);
      }
      b += '\n';
    }, out, "team-table");
    // Empty lists for a game without box lines, so that the references below have something to
    // refer to and the code needs no further null test.
    static const std::vector<BoxBatting> kNoBatting;
    static const std::vector<BoxPitching> kNoPitching;
    const BoxLines* box = season.BoxOf(game);
    const std::vector<BoxBatting>& batting = box ? box->batting : kNoBatting;
    const std::vector<BoxPitching>& pitching = box ? box->pitching : kNoPitching;
    if (batting.empty()) {
      out.Write("<p class=\"none\">No batting records of this game.</p>\n");
    } else {
      // By name, then position.
      lineOrder.resize(batting.size());
      for (std::size_t k = 0; k < lineOrder.size(); ++k) lineOrder[k] = k;
      std::stable_sort(lineOrder.begin(), lineOrder.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(batting[a].player, batting[a].position) < std::pair(batting[b].player, batting[b].position);
      });
      BoxTable(battingHead, id + "batting", batting.size(), [&](std::string& b, std::size_t n) {
        const BoxBatting& line = batting[lineOrder[n]];
        b += "<tr><td>";
        // Already escaped above; escaping it again would show the entities as text.
        b += players[line.player];
        b += "<td>";
        b += PositionAbbreviation(line.position);
        for (const int32_t figure : line.figures) {
          b += "<td>";
          Append(b, figure);
        }
        b += '\n';
      }, out);
    }
    if (pitching.empty()) {
      out.Write("<p class=\"none\">No pitching records of this game.</p>\n");
    } else {
      BoxTable(pitchingHead, id + "pitching", pitching.size(), [&](std::string& b, std::size_t n) {
        const BoxPitching& line = pitching[n];
        b += "<tr><td>";
        // Pitcher numbers start at 1, the list at 0.
        b += pitchers[static_cast<std::size_t>(line.pitcher - 1)];
        b += "<td>";
        // The first figure is innings and has its own format; the loop after it starts at 1.
        AppendInningsText(b, line.figures[0]);
        for (std::size_t f = 1; f < line.figures.size(); ++f) {
          b += "<td>";
          Append(b, line.figures[f]);
        }
        b += '\n';
      }, out);
    }
    const std::string next = NextGameText(game);
    if (!next.empty()) out.Write("<p>" + E(next) + "</p>\n");
    out.Write("<p class=\"back\"><a href=\"#game-log\">Back to the game log</a></p>\n</section>\n");
  }
  out.Write("</section>\n");
}

}  // namespace

// SOURCE_DATE_EPOCH, the convention for reproducible builds, takes the place of the clock when it
// is set, so that the same season can give the same page on any day.
std::string PageDate() {
  std::time_t now = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long value = std::strtoll(epoch, &end, 10);
    // The whole value must be a number of seconds, zero or more: 86400 gives 1970-01-02, while an
    // empty value, "12x" or -5 is ignored and the clock is used.
    if (end != epoch && *end == '\0' && value >= 0) now = static_cast<std::time_t>(value);
  }
  std::tm day{};
  // UTC, so the date does not depend on the machine's time zone.
  gmtime_r(&now, &day);
  // The year counts from 1900 and the month from 0, so 124 and 2 stand for March 2024.
  return fmt::format("{:04}-{:02}-{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

void WriteHtmlPage(const SeasonSummary& season, const ReportOptions& options, const std::string& made, Output& out) {
  // Used for the title, the game log and the box scores, which therefore agree on the order and on
  // the latest game.
  const std::vector<std::size_t> order = season.PlayedOrder();
  const std::string title =
      season.games.empty() ? "Season report" : "Season report through game " + season.games[order.back()].number;
  out.Write(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" + E(title) + "</title>\n<style>");
  // Written as it stands and not through fmt::format, which would take the braces of the style
  // rules for fields. The same goes for the script at the end.
  out.Write(kStyle);
  out.Write("</style>\n</head>\n<body>\n");
  Heading(season, out);
  out.Write(
      "<nav><a href=\"#team-section\">Team</a> <a href=\"#leaders\">Leaders</a> <a href=\"#players\">Players</a> "
      "<a href=\"#positions\">Positions</a> <a href=\"#pitchers\">Pitchers</a> <a href=\"#game-log\">Game log</a></nav>\n");

  out.Write("<section id=\"team-section\">\n<h2>Team</h2>\n");
  WriteTable(SourceOf(TeamTable(season.figures)), "team", "team-table", out);
  // Made once for the three charts, so that their game axes carry the same ticks.
  const std::vector<AxisTick> ticks = GameTicks(season);
  out.Write(ChartSvg(RunsChart(season, ticks)));
  out.Write("</section>\n");

  Leaders(season, options, out);

  out.Write("<section id=\"players\">\n<h2>Batting by player</h2>\n");
  const TableSource players = PlayersTable(season);
  // With no players a sentence takes the place of the table. The chart below is written either
  // way.
  if (players.rows == 0) {
    out.Write("<p class=\"none\">No player records yet.</p>\n");
  } else {
    WriteTable(players, "batting-by-player", "sortable", out);
  }
  out.Write(ChartSvg(AverageChart(season, options.qualifiers, ticks)));
  out.Write("</section>\n");

  out.Write("<section id=\"positions\">\n<h2>Batting and fielding by position</h2>\n");
  WriteTable(SourceOf(BattingTable(season.figures)), "batting", "sortable", out);
  // The table comes first, then a sentence naming the positions without games; the pitchers'
  // section does the same.
  NoGamesParagraph(PositionsWithoutGames(season.figures), out);
  out.Write("</section>\n");

  out.Write("<section id=\"pitchers\">\n<h2>Pitching</h2>\n");
  WriteTable(SourceOf(PitchingTable(season.figures)), "pitching", "sortable", out);
  NoGamesParagraph(PitchersWithoutGames(season.figures), out);
  out.Write(ChartSvg(EraChart(season, options.qualifiers, ticks)));
  out.Write("</section>\n");

  GameLog(season, order, RunningRecords(season, order), out);
  BoxScores(season, order, out);

  out.Write(fmt::format(
      "<footer>Figures are summed from the game records. A ratio without a divisor (no at-bats, no innings) shows "
      "\"-\". Made on {} by dralstat {}.</footer>\n<script>",
      E(made), DRALSTAT_VERSION));
  // Stands at the end of the body because it looks for the sortable tables as soon as it runs, and
  // they must be in the page by then.
  out.Write(kScript);
  out.Write("</script>\n</body>\n</html>\n");
}

}  // namespace stats
