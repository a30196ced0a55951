/*
 * Lays out the game log and the box score of a game as tables of text. The table functions return
 * a TableSource whose row function forms the cells when a row is asked for, and GameLogLines and
 * BoxScoreLines pass these to TableLines for printing. The row functions refer to the season, the
 * games and the orders given to them instead of copying them, so those must live as long as the
 * table.
 */
#include "dralstat/game_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "season/positions.h"
#include "season/innings.h"

namespace stats {

namespace {

// Width counts characters, not bytes, so names with accents still line up. The min keeps the
// unsigned subtraction from wrapping: "7" at width 4 gains three spaces, while a text longer than
// the width comes back unchanged.
std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text);
  return out + std::string(width - std::min(width, Characters(out)), ' ');
}

std::string N(int64_t n) { return fmt::format_int(n).str(); }

// Any letter other than W and L reads as a tie.
const char* OutcomeWord(const GameEntry& game) {
  switch (game.Outcome()) {
    case 'W': return "won";
    case 'L': return "lost";
    default: return "tied";
  }
}

}  // namespace

std::string ScoreText(const GameEntry& game) {
  std::string text = fmt::format_int(game.ours).str();
  text += '-';
  const fmt::format_int theirs(game.theirs);
  return text.append(theirs.data(), theirs.size());
}

TableSource GameLogTable(const SeasonSummary& season, const std::vector<std::size_t>& order,
                         const std::vector<std::string>& records) {
  // The least width is that of the headings "Game" and "Date", four characters each.
  std::size_t number = 4, date = 4;
  for (const GameEntry& game : season.games) {
    number = std::max(number, Characters(game.number));
    date = std::max(date, Characters(game.date));
  }
  TableSource table{"Game log",
                    {{"", 0}, {"Score", 0}, {"W/L/T", 0}, {"IP", 0}, {"H", 0}, {"R", 0}, {"E", 0}, {"Record", 0}},
                    order.size(),
                    {},
                    false};
  // Number, date and opponent share the first column, so they are padded here and in each row to
  // the same widths. The opponent comes last and needs no padding.
  table.columns[0].heading = Padded("Game", number) + "  " + Padded("Date", date) + "  Opponent";
  // The widths are captured by value because they are locals of this function; the rest belongs to
  // the caller.
  table.row = [&season, &order, &records, number, date](std::size_t n, std::vector<std::string>& cells) {
    const GameEntry& game = season.games[order[n]];
    cells = {Padded(game.number, number) + "  " + Padded(game.date, date) + "  " + game.opponent,
             ScoreText(game),
             std::string(1, game.Outcome()),
             InningsText(game.milliOuts),
             N(game.hits),
             N(game.ours),
             N(game.errors),
             records[order[n]]};
  };
  return table;
}

void GameLogLines(const SeasonSummary& season, const ReportOptions&, std::size_t width, const LineSink& sink) {
  const std::vector<std::size_t> order = season.PlayedOrder();
  const std::vector<std::string> records = RunningRecords(season, order);
  if (order.empty()) {
    sink("Game log");
    sink("No games yet.");
    sink("");
    return;
  }
  // Order and records are locals here, and the table is printed before they go out of scope.
  TableLines(GameLogTable(season, order, records), width, sink);
}

std::string BoxHeading(const GameEntry& game) {
  std::string heading = "Game " + game.number;
  if (!game.date.empty()) heading += ", " + game.date;
  if (!game.opponent.empty()) heading += ", vs " + game.opponent;
  heading += ": ";
  heading += OutcomeWord(game);
  heading += ' ';
  heading += ScoreText(game);
  if (game.marked) heading += " (marked for deletion)";
  return heading;
}

std::string NextGameText(const GameEntry& game) {
  // With both parts empty not even the label is returned, which lets callers test for an empty
  // text.
  if (game.nextDate.empty() && game.nextOpponent.empty()) return "";
  std::string text = "Next game:";
  if (!game.nextDate.empty()) text += " " + game.nextDate;
  if (!game.nextOpponent.empty()) text += " vs " + game.nextOpponent;
  return text;
}

TableSource BoxTeamTable(const GameEntry& game) {
  return {"Team",
          {{"", 0}, {"R", 0}, {"RA", 0}, {"IP", 0}, {"AB", 0}, {"H", 0}, {"2B", 0}, {"3B", 0}, {"HR", 0},
           {"RBI", 0}, {"BB", 0}, {"E", 0}, {"PB", 0}, {"HA", 0}, {"ER", 0}, {"WP", 0}},
          1,
          [&game](std::size_t, std::vector<std::string>& cells) {
            cells = {"Game " + game.number, N(game.ours), N(game.theirs), InningsText(game.milliOuts),
                     N(game.atBats), N(game.hits), N(game.doubles), N(game.triples), N(game.homeRuns),
                     N(game.runsBattedIn), N(game.walks), N(game.errors), N(game.passedBalls),
                     N(game.hitsGivenUp), N(game.earnedRunsOpp), N(game.wildPitches)};
          },
          false};
}

TableSource BoxBattingTable(const SeasonSummary& season, const GameEntry& game) {
  // Static, so that the reference the row function keeps stays valid after the return when the
  // game has no box lines.
  static const std::vector<BoxBatting> kNone;
  const BoxLines* box = season.BoxOf(game);
  const std::vector<BoxBatting>& lines = box ? box->batting : kNone;
  // By name, then position.
  auto order = std::make_shared<std::vector<std::size_t>>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) (*order)[i] = i;
  std::stable_sort(order->begin(), order->end(), [&](std::size_t a, std::size_t b) {
    // Players are compared by their index in season.players.
    return std::pair(lines[a].player, lines[a].position) < std::pair(lines[b].player, lines[b].position);
  });
  return {"Batting",
          {{"Player", 0}, {"Pos", 0}, {"AB", 0}, {"H", 0}, {"2B", 0}, {"3B", 0}, {"HR", 0}, {"R", 0},
           {"RBI", 0}, {"BB", 0}, {"E", 0}, {"PB", 0}},
          lines.size(),
          [&season, &lines, order](std::size_t n, std::vector<std::string>& cells) {
            const BoxBatting& line = lines[(*order)[n]];
            cells = {season.players[line.player].name, PositionAbbreviation(line.position)};
            for (const int32_t figure : line.figures) cells.push_back(N(figure));
          },
          false};
}

TableSource BoxPitchingTable(const SeasonSummary& season, const GameEntry& game) {
  static const std::vector<BoxPitching> kNone;
  const BoxLines* box = season.BoxOf(game);
  const std::vector<BoxPitching>& lines = box ? box->pitching : kNone;
  return {"Pitching",
          {{"Pitcher", 0}, {"IP", 0}, {"H", 0}, {"BB", 0}, {"XBH", 0}, {"ER", 0}, {"WP", 0}},
          lines.size(),
          [&season, &lines](std::size_t n, std::vector<std::string>& cells) {
            const BoxPitching& line = lines[n];
            // Pitcher numbers start at 1, the list at 0.
            cells = {PitcherLabel(season.figures.pitchers[static_cast<std::size_t>(line.pitcher - 1)]),
                     InningsText(line.figures[0])};
            for (std::size_t f = 1; f < line.figures.size(); ++f) cells.push_back(N(line.figures[f]));
          },
          false};
}

bool BoxScoreLines(const SeasonSummary& season, std::string_view number, std::size_t width, const LineSink& sink) {
  // Games are matched by key, so the number asked for goes through GameKey first. The loop runs on
  // after a match, because several games can have the same key.
  const std::string key = GameKey(number);
  bool any = false;
  for (const GameEntry& game : season.games) {
    if (game.key != key) continue;
    any = true;
    sink(BoxHeading(game));
    sink("");
    TableLines(BoxTeamTable(game), width, sink);
    for (const TableSource& table : {BoxBattingTable(season, game), BoxPitchingTable(season, game)}) {
      // A table without rows is replaced by its title and a sentence, without column headings.
      if (table.rows == 0) {
        sink(table.title);
        sink("No records of this game.");
        sink("");
      } else {
        TableLines(table, width, sink);
      }
    }
    const std::string next = NextGameText(game);
    if (!next.empty()) {
      sink(next);
      sink("");
    }
  }
  return any;
}

}  // namespace stats
