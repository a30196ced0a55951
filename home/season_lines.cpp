/*
 * Turns the figures of a season into four texts, one for each row above the menu. A game file that
 * cannot be read, or a season without games, leaves by an early return with the other rows mostly
 * empty. The last row is shared: the count of left-out records takes it before the next game can.
 */
#include "home/season_lines.h"

#include <fmt/format.h>

namespace home {

using console::Bytes;

namespace {

Bytes LastGameLine(const stats::GameResult& game) {
  const char* outcome = game.ours > game.theirs ? "won" : game.ours < game.theirs ? "lost" : "tied";
  Bytes line = "Last game";
  if (!game.date.empty()) line += " " + game.date;
  if (!game.opponent.empty()) line += " against " + game.opponent;
  return line + fmt::format(": {} {}-{}", outcome, game.ours, game.theirs);
}

Bytes NextGameLine(const stats::NextGame& next) {
  Bytes line = "Next game";
  if (!next.date.empty()) line += " " + next.date;
  if (!next.opponent.empty()) line += " against " + next.opponent;
  return line;
}

// Records of the game file that no figure counts, named where the next game would be.
Bytes LeftOutLine(const stats::SeasonGlance& glance) {
  // One record left out of 12 reads "1 record of 12 that is not a game"; three read "3 records of
  // 12 that are not games".
  return fmt::format("Left out: {} record{} of {} that {} not {} (7 checks the files)", glance.leftOut,
                     glance.leftOut == 1 ? "" : "s", glance.gameFile, glance.leftOut == 1 ? "is" : "are",
                     glance.leftOut == 1 ? "a game" : "games");
}

}  // namespace

std::array<Bytes, 4> SeasonLines(const stats::SeasonGlance& glance) {
  std::array<Bytes, 4> rows;
  if (!glance.problem.empty()) {
    rows[1] = "The game file cannot be read: " + glance.problem;
    return rows;
  }
  const stats::TeamFigures& t = glance.team;
  // Set before the test for no games, so a file holding nothing but left-out records still shows
  // their count under "No games yet".
  if (glance.leftOut > 0) rows[3] = LeftOutLine(glance);
  if (t.games == 0) {
    rows[1] = "No games yet";
    return rows;
  }
  rows[0] = fmt::format("Won {}   Lost {}   Tied {}      Runs {} for, {} against", t.won, t.lost, t.tied,
                        t.runsFor, t.runsAgainst);
  rows[1] = fmt::format("Team batting average {}      Earned-run average {}", stats::ThreeDecimals(t.Average()),
                        stats::TwoDecimals(t.EarnedRunAverage()));
  if (glance.last) rows[2] = LastGameLine(*glance.last);
  // The next game is shown only when nothing was left out, as it would overwrite the count in the
  // same row.
  if (glance.next && glance.leftOut == 0) rows[3] = NextGameLine(*glance.next);
  return rows;
}

}  // namespace home
