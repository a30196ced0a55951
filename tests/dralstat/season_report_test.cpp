// The report's sections by player, the leaders, the game log and a box score, on a small season
// with a player at two positions, a tie among the leaders and a hitter too seldom at bat to lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_dralstat.h"
#include "season/player_record.h"
#include "season_folder.h"

namespace {

using stats_testing::Lines;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

// The lines of the report from the one that is first on.
std::vector<std::string> From(const std::string& report, const std::string& first, std::size_t count) {
  // The first line equal to the whole of first starts the block, so "H" finds the heading of that
  // table and not a line that merely has an H in it. The block is cut short where the report ends.
  const std::vector<std::string> lines = Lines(report);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == first) return {lines.begin() + static_cast<std::ptrdiff_t>(i),
                                   lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), i + count))};
  // A line that no report prints, so the comparison fails with the missing heading in its message
  // instead of an empty list.
  return {"<no line " + first + ">"};
}

// One run of the report and a block of lines it must print. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> lines;  // from the first of them on
};

class SeasonReport : public ::testing::TestWithParam<Case> {};

// Runs the report on the team season with the case's options added, and compares only the block
// that starts at the case's first line. The lines after that block are free to change.
TEST_P(SeasonReport, ShowsItsLines) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  std::vector<std::string> args{"-d", data.path(), "report"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const stats_testing::Outcome result = RunDralstat(args);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Must not be empty, as its first line is what From looks for. An empty last line in a case also
  // shows that the table ends there, with no further player.
  const std::vector<std::string>& expected = GetParam().lines;
  EXPECT_EQ(From(result.out, expected.front(), expected.size()), expected) << result.out;
}

// Worked figures: Ann Lee has 4 hits in 4 + 6 + 3 = 13 at-bats, .308; with 2 walks she is on base
// 6 times in 15, .400; 2 singles, a double and a home run make 8 bases in 13, .615. Smith's 2
// earned runs in 7 innings are 2 * 9 / 7 = 2.57. Bo, without an at-bat, shows "-" and not .000.
// After a tie the next rank skips: T1, T1, 3. Half an inning in each of 3 games is 1.5 innings, or
// 4.5 outs, raised to 5 outs and printed as 1.2.
const Case kCases[] = {
    {"PlayersByName",
     {},
     {"Batting by player",
      "Player                   G AB H 2B 3B HR R RBI BB E   AVG   OBP   SLG   OPS  Pos",
      std::string(80, '-'),
      "Ann Lee                  3 13 4  1  0  1 3   3  2 1  .308  .400  .615 1.015 C/1B",
      "Bo                       1  0 0  0  0  0 0   0  1 0     - 1.000     -     -    P",
      "Cy Young                 3  8 4  1  0  1 0   2  0 0  .500  .500 1.000 1.500   LF",
      "Di Moe                   3  8 4  1  0  1 0   2  0 0  .500  .500 1.000 1.500   RF",
      "Ed Short                 1  2 2  0  0  0 0   0  0 0 1.000 1.000 1.000 2.000   CF",
      ""}},
    {"PitchersByTheNamesFile",
     {},
     {"1 Smith                             2   7.0    5    2    1    2   1   2.57  1.00",
      "2 Jones                             1   2.0    1    0    0    1   0   4.50  0.50",
      "",
      "No games yet: Pitcher 3, Pitcher 4, Pitcher 5, Pitcher 6"}},
    // Ed Short's 2 plate appearances are short of 6 (2 in each of 3 games); Jones's 2 innings of 3.
    {"LeadersQualifiedAndTied",
     {"--leaders"},
     {"Leaders",
      "Ratio leaders qualify with at least 2 plate appearances (AB + BB) per team game",
      "(6 in 3 games); ERA and WHIP with at least 1 inning per team game (3.0).",
      "",
      "AVG (qualified)",
      "#   Player    AVG",
      "-----------------",
      "T1  Cy Young .500",
      "T1  Di Moe   .500",
      "3   Ann Lee  .308",
      ""}},
    {"CountingLeadersNeedNoQualifier",
     {"--leaders"},
     {"H", "#   Player   H", "--------------", "T1  Ann Lee  4", "T1  Cy Young 4", "T1  Di Moe   4", "4   Ed Short 2", ""}},
    {"PitchingLeaders",
     {"--leaders"},
     {"ERA (qualified)", "#   Pitcher  ERA", "----------------", "1   1 Smith 2.57", "", "WHIP (qualified)"}},
    {"QualifiersAsked",
     {"--leaders", "--min-pa-per-game", "0.5", "--min-ip-per-game", "0.5"},
     {"Ratio leaders qualify with at least 0.5 plate appearances (AB + BB) per team",
      "game (2 in 3 games); ERA and WHIP with at least 0.5 innings per team game (1.2).",
      "",
      "AVG (qualified)",
      "#   Player     AVG",
      "------------------",
      "1   Ed Short 1.000",
      "T2  Cy Young  .500",
      "T2  Di Moe    .500",
      "4   Ann Lee   .308",
      "",
      "OBP (qualified)"}},
    {"GameLog",
     {"--games"},
     {"Game log",
      "Game  Date      Opponent   Score W/L/T  IP H R E Record",
      "-------------------------------------------------------",
      "1     04/01/24  Hawks        5-3     W 7.0 3 5 1  1-0-0",
      "2     04/08/24  Owls         2-4     L 7.0 3 2 0  1-1-0",
      "3     04/15/24  Crows, Jr.   4-4     T 7.0 3 4 0  1-1-1",
      ""}},
    {"BoxScore",
     {"--game", "1"},
     {"Game 1, 04/01/24, vs Hawks: won 5-3",
      "",
      "Team",
      "          R RA  IP AB H 2B 3B HR RBI BB E PB HA ER WP",
      "-----------------------------------------------------",
      "Game 1    5  3 7.0 10 3  1  0  1   4  2 1  0  4  2  0",
      "",
      "Batting",
      "Player    Pos AB H 2B 3B HR R RBI BB E PB",
      "-----------------------------------------",
      "Ann Lee     C  4 2  1  0  0 1   1  1 0  0",
      "Bo          P  0 0  0  0  0 0   0  1 0  0",
      "Cy Young   LF  3 2  0  0  1 0   2  0 0  0",
      "Di Moe     RF  3 2  0  0  1 0   2  0 0  0",
      "Ed Short   CF  2 2  0  0  0 0   0  0 0  0",
      "",
      "Pitching",
      "Pitcher    IP H BB XBH ER WP",
      "----------------------------",
      "1 Smith   4.0 3  1   1  1  0",
      "",
      "Next game: 04/08/24 vs Owls",
      ""}},
};

// Names each test after its case instead of its number in the table, so a failure says which
// section is wrong.
INSTANTIATE_TEST_SUITE_P(Sections, SeasonReport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Posted out of order, past game 9, with a number that is not one: the log goes in the order
// the games were played, and the record through each game is counted in that order.
TEST(SeasonReport, TheGameLogGoesInTheOrderPlayed) {
  TempFolder data;
  using namespace team;
  // Dates and opponents are left blank, so only the numbers can settle the order. Compared as
  // text, "10" and "11" would come before "2".
  const console::Bytes games = stats_testing::GameRecords({
      {{KeyName, "10"}, {OurScore, "3"}, {TheirScore, "1"}},
      {{KeyName, "2"}, {OurScore, "0"}, {TheirScore, "1"}},
      {{KeyName, "X"}, {OurScore, "2"}, {TheirScore, "2"}},
      {{KeyName, "1"}, {OurScore, "5"}, {TheirScore, "3"}},
      {{KeyName, "11"}, {OurScore, "1"}, {TheirScore, "4"}},
      {{KeyName, "9"}, {OurScore, "6"}, {TheirScore, "0"}},
  });
  data.Write("DralGame.DAT", games);
  stats_testing::WriteTotals(data, stats_testing::TotalsOf(games));
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "report", "--games"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> numbers, records;
  for (const std::string& line : Lines(result.out)) {
    // Keeps the lines of games: their first character is a digit or the X of the game without a
    // number, while the title, the column heads and the rule begin otherwise.
    if (line.empty() || line.find_first_of("0123456789X") != 0) continue;
    numbers.push_back(line.substr(0, line.find(' ')));
    // Number and record are taken from the two ends of the line, so the blank date and opponent
    // columns between them do not matter.
    records.push_back(line.substr(line.rfind(' ') + 1));
  }
  // The game whose number cannot be read goes after all the numbered ones.
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "9", "10", "11", "X"})) << result.out;
  // Counted along the sorted log: wins in 1, 9 and 10, losses in 2 and 11, then the tie in X.
  // Counted in the order posted, the first line would not read 1-0-0.
  EXPECT_EQ(records, (std::vector<std::string>{"1-0-0", "1-1-0", "2-1-0", "3-1-0", "3-2-0", "3-2-1"}));
}

// A long name of a player at many positions: the name is never cut; the positions column gives
// way, its text carried on after a '/' on the line below.
TEST(SeasonReport, ANameIsNeverCutThePositionsGiveWay) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  using namespace player;
  // 24 characters. The string must outlive the calls below, since the field lists hold only a
  // pointer to its text.
  const std::string name = "Frank Abercrombie-Whitfi";  // as long as the field holds
  // Six positions with 1 hit in 4 at-bats each add up to 6 in 24, the .250 looked for below.
  for (const auto& [file, position] : {std::pair{"SecndBas.Ran", "Second Base"}, {"ThirdBas.Ran", "Third Base"},
                                       {"ShrtStop.Ran", "Short Stop"}, {"Utility1.Ran", "Utility #1"},
                                       {"Utility2.Ran", "Utility #2"}, {"Utility3.Ran", "Utility #3"}})
    data.Write(file, stats_testing::PlayerRecords({{{GameNumber, "1"}, {PlayerName, name.c_str()}, {PositionPlayed, position},
                                                    {GameAtBats, "4"}, {HitsInGame, "1"}}}));
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "report"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = From(result.out, "Batting by player", 20);
  // The player's line, then the lines that carry the rest of the positions.
  std::string positions;
  // The blank after the name makes sure that the line holds all of it; a shortened name would not
  // be found.
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with(name + " ")) ++at;
  ASSERT_LT(at, lines.size()) << result.out;
  EXPECT_NE(lines[at].find(" .250  .250  .250  .500 "), std::string::npos) << result.out;
  // A line that carries on the positions begins with a blank, as its name column is empty. The
  // next player's line, or the empty line after the table, ends the loop.
  for (std::size_t n = at; n < lines.size() && (n == at || lines[n].starts_with(' ')); ++n) {
    // The last word of each line is its share of the positions. Joined without anything between
    // them they must give the whole list, so a lost or doubled '/' at a break would show.
    positions += lines[n].substr(lines[n].rfind(' ') + 1);
    EXPECT_EQ(lines[n].size(), lines[at].size()) << "aligned under the column: " << lines[n];
  }
  EXPECT_EQ(positions, "2B/3B/SS/U1/U2/U3") << result.out;
  // Giving way must also keep the whole report, not just this table, within 80 columns.
  for (const std::string& line : Lines(result.out)) EXPECT_LE(line.size(), 80u) << line;
}

// For a printer: pages of 60 lines, each headed by the date and its number, a form feed before
// each but the first; without the headings, the report as it is.
TEST(SeasonReport, PagedForAPrinter) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  // The date in the headings comes from this variable, so the expected text can be fixed.
  setenv("SOURCE_DATE_EPOCH", "1714000000", 1);
  const stats_testing::Outcome paged = RunDralstat({"-d", data.path(), "report", "--all", "--paged"});
  // Removed before the first assertion, which would leave the test on failure and let the variable
  // reach the tests after it.
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(paged.status, 0) << paged.err;
  const std::string plain = RunDralstat({"-d", data.path(), "report", "--all"}).out;
  const std::vector<std::string> lines = Lines(paged.out);
  // A single page would leave the form feed and the second heading untested.
  ASSERT_GT(lines.size(), 60u) << "the season's report fills more than a page";
  std::string body;
  int pages = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Every page starts at a multiple of 60 lines: a heading, an empty line and up to 58 lines of
    // the report. The extra step over the empty line keeps both out of body.
    if (n % 60 == 0) {
      ++pages;
      const std::string page = "Page " + std::to_string(pages);
      // The date part has 33 characters and the page number ends in column 79: for "Page 1", 79 -
      // 33 - 6 = 40 blanks. The form feed stands before the heading on its line and is not counted
      // in that width.
      const std::string heading = "Season report, printed 2024-04-24" + std::string(79 - 33 - page.size(), ' ') + page;
      EXPECT_EQ(lines[n], (pages == 1 ? "" : "\f") + heading) << "line " << n + 1;
      EXPECT_EQ(lines[n + 1], "") << "line " << n + 2;
      ++n;
      continue;
    }
    body += lines[n] + "\n";
  }
  // Equal to the report without pages, so no line is lost or doubled at a page break and the last
  // page is not filled up with empty lines.
  EXPECT_EQ(body, plain);
  // Lines divided by 58, rounded up: 58 lines give 115 / 58 = 1 page, 59 give 116 / 58 = 2.
  EXPECT_EQ(pages, static_cast<int>((Lines(plain).size() + 57) / 58));
}

TEST(SeasonReport, AGameNoRecordHasIsNamed) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  // The season has only games 1 to 3. The failure is told by the status and on standard error, and
  // no part of a box score is printed before it.
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "report", "--game", "9"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "dralstat: report: no game 9 in DralGame.DAT\n");
}

}  // namespace
