/*
 * Turns the season's figures into rows of finished text, so that whoever shows them needs no
 * arithmetic or number formats. The position and pitcher tables leave out lines without a game,
 * and two companion functions collect exactly those names with the opposite test. NoGamesYet joins
 * such names into one sentence. Cells are matched to headings by position only, so the two lists
 * of a table must be changed together.
 */
#include "dralstat/report_tables.h"

#include <fmt/format.h>

#include "season/innings.h"
#include "season/season_summary.h"

namespace stats {

namespace {

std::string Count(int64_t value) { return fmt::format("{}", value); }

}  // namespace

ReportTable TeamTable(const SeasonFigures& figures) {
  const TeamFigures& t = figures.team;
  // This table has exactly one row, present even before the first game.
  ReportTable table{"Team",
                    {{"", 0}, {"G", 5}, {"W", 5}, {"L", 5}, {"T", 5}, {"R", 6}, {"RA", 6},
                     {"AVG", 7}, {"IP", 8}, {"ERA", 8}},
                    {}};
  table.rows.push_back({"Season", Count(t.games), Count(t.won), Count(t.lost), Count(t.tied),
                        Count(t.runsFor), Count(t.runsAgainst), ThreeDecimals(t.Average()),
                        InningsText(t.milliOuts), TwoDecimals(t.EarnedRunAverage())});
  return table;
}

ReportTable BattingTable(const SeasonFigures& figures) {
  ReportTable table{"Batting and fielding by position",
                    {{"Position", 0}, {"G", 4}, {"AB", 5}, {"H", 4}, {"2B", 4}, {"3B", 4},
                     {"HR", 4}, {"R", 4}, {"RBI", 4}, {"BB", 4}, {"E", 4}, {"AVG", 6},
                     {"OBP", 6}, {"SLG", 6}, {"OPS", 6}},
                    {}};
  for (const PositionLine& line : figures.positions) {
    const Batting& b = line.batting;
    // The test must stay the reverse of the one in PositionsWithoutGames: then a position is
    // either in the table or among the names, never in both or neither.
    if (b.games == 0) continue;
    table.rows.push_back({line.name, Count(b.games), Count(b.atBats), Count(b.hits),
                          Count(b.doubles), Count(b.triples), Count(b.homeRuns), Count(b.runs),
                          Count(b.runsBattedIn), Count(b.walks), Count(b.errors),
                          ThreeDecimals(b.Average()), ThreeDecimals(b.OnBase()),
                          ThreeDecimals(b.Slugging()), ThreeDecimals(b.OnBasePlusSlugging())});
  }
  return table;
}

ReportTable PitchingTable(const SeasonFigures& figures) {
  ReportTable table{"Pitching",
                    {{"Pitcher", 0}, {"G", 4}, {"IP", 6}, {"H", 5}, {"BB", 5}, {"XBH", 5},
                     {"ER", 5}, {"WP", 4}, {"ERA", 7}, {"WHIP", 6}},
                    {}};
  for (const PitcherLine& line : figures.pitchers) {
    const Pitching& p = line.pitching;
    // Paired in the same way with PitchersWithoutGames.
    if (p.games == 0) continue;
    // The label comes from PitcherLabel here and in the list of names, so a pitcher is called the
    // same in both places.
    table.rows.push_back({PitcherLabel(line), Count(p.games),
                          InningsText(p.milliOuts), Count(p.hits), Count(p.walks), Count(p.extraBaseHits),
                          Count(p.earnedRuns), Count(p.wildPitches),
                          TwoDecimals(p.EarnedRunAverage()), TwoDecimals(p.WalksAndHitsPerInning())});
  }
  return table;
}

std::string NoGamesYet(const std::vector<std::string>& names) {
  // Without this an empty list would give the bare words "No games yet:".
  if (names.empty()) return "";
  std::string text = "No games yet:";
  // The first name follows the colon after a blank, the later ones a comma: "A" and "B" give "No
  // games yet: A, B".
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? " " : ", ") + names[i];
  return text;
}

std::vector<std::string> PositionsWithoutGames(const SeasonFigures& figures) {
  std::vector<std::string> names;
  for (const PositionLine& line : figures.positions)
    if (line.batting.games == 0) names.push_back(line.name);
  return names;
}

std::vector<std::string> PitchersWithoutGames(const SeasonFigures& figures) {
  std::vector<std::string> names;
  for (const PitcherLine& line : figures.pitchers)
    if (line.pitching.games == 0) names.push_back(PitcherLabel(line));
  return names;
}

}  // namespace stats
