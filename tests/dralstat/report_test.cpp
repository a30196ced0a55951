/*
 * Runs dralstat report on temporary seasons and compares the printed tables with lines worked out
 * beforehand. A test writes its data files, runs the command and picks a row with LineOf; Figures
 * then splits a row into words where the spacing does not matter. Most tests build on the small
 * season, changing names, stored totals or whole files to see what the report does with them. The
 * widths of 40, 80 and 120 columns are checked through the length of the printed lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run_dralstat.h"
#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season_folder.h"

namespace {

using stats_testing::Lines;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

// The report line that begins with the label.
std::string LineOf(const std::string& report, const std::string& label) {
  // Returns the first match, so a label has to be long enough to pick out its row. When nothing
  // matches, the text returned names the label, which makes a failed comparison readable.
  for (const std::string& line : Lines(report))
    if (line.starts_with(label)) return line;
  return "<no line " + label + ">";
}

TEST(Report, TheSmallSeasonInStandardForms) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "report"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& report = result.out;
  struct Case {
    const char* label;
    const char* line;
  };
  // The catcher's line can be worked by hand: 3 hits and 2 walks in 12 trips give .417; a single,
  // a double and a home run are 7 bases in 10 at-bats, .700; together 1.117. Smith's 2 earned runs
  // in 7 innings give 2.57, and 5 hits with 2 walks give 1.00. The two spaces after "Pitcher" keep
  // that label from matching the numbered pitchers.
  const Case cases[] = {
      {"Season", "Season                       3    1    1    1    11    11   .300    21.0    2.57"},
      {"Position", "Position          G   AB   H  2B  3B  HR   R RBI  BB   E   AVG   OBP   SLG   OPS"},
      {"Catcher", "Catcher           2   10   3   1   0   1   2   3   2   1  .300  .417  .700 1.117"},
      // No at-bats: no average, no slugging; the walk still puts him on base.
      {"Pitcher  ", "Pitcher           1    0   0   0   0   0   0   0   1   0     - 1.000     -     -"},
      // Positions and pitchers without a game are named, not shown as rows of zeros.
      {"No games yet: First", "No games yet: First Base, Second Base, Third Base, Short Stop, Left Field,"},
      {"Center Field", "Center Field, Right Field, Utility #1, Utility #2, Utility #3"},
      {"1 Smith", "1 Smith                             2   7.0    5    2    1    2   1   2.57  1.00"},
      {"No games yet: 2", "No games yet: 2 Jones, Pitcher 3, Pitcher 4, Pitcher 5, Pitcher 6"},
  };
  for (const Case& c : cases) EXPECT_EQ(LineOf(report, c.label), c.line);
  for (const std::string& line : Lines(report)) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(result.err, "");
}

TEST(Report, AWiderReportGivesTheNamesTheRoom) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  stats_testing::WriteNames(data, {"Alexandra Konstantinopoulou-Smythe", "", "", "", "", ""});
  const std::string narrow = RunDralstat({"--dir", data.path(), "report"}).out;
  const std::string wide = RunDralstat({"--dir", data.path(), "report", "--width", "120"}).out;
  // Narrow, the name is never cut: the table is wrapped, its last figures on lines of their own.
  EXPECT_EQ(LineOf(narrow, "1 Alexandra").substr(0, 37), "1 Alexandra Konstantinopoulou-Smythe ") << narrow;
  for (const std::string& line : Lines(narrow)) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_NE(LineOf(wide, "1 Alexandra").find("Smythe"), std::string::npos);
  EXPECT_NE(LineOf(wide, "1 Alexandra").find("2.57"), std::string::npos);
  std::size_t longest = 0;
  for (const std::string& line : Lines(wide)) longest = std::max(longest, line.size());
  // The longest line is exactly 120, so the wider setting is really used and not merely permitted.
  EXPECT_EQ(longest, 120u);
  // A width of 19 is turned down with status 2, where a failed repair gives 1.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "report", "--width", "19"}).status, 2);
}

TEST(Report, FiguresComeFromTheGameFiguresNotTheStoredTotals) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // The latest record's totals and averages say 99 at-bats and .99; the games say otherwise.
  std::string catcher = data.Read("Catcher.Ran");
  // Adding 112 reaches the second and latest record. Both replacements are as long as what they
  // overwrite, so the record keeps its length and its later fields their places.
  catcher.replace(112 + 70, 3, " 99");
  catcher.replace(112 + 108, 4, " .99");
  data.Write("Catcher.Ran", catcher);
  EXPECT_NE(LineOf(RunDralstat({"--dir", data.path(), "report"}).out, "Catcher").find("   10   3 "),
            std::string::npos);
}

TEST(Report, AnEmptyFolderShowsNoRatios) {
  TempFolder data;
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "report"});
  EXPECT_EQ(result.status, 0);
  // With nothing to divide by, the average and the ERA are dashes, while counts and innings are
  // still printed as zeros.
  EXPECT_EQ(LineOf(result.out, "Season"), "Season                       0    0    0    0     0     0      -     0.0       -");
}

TEST(Report, DamagedFilesAreNamedAndTheRestStillReported) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  data.Write("Catcher.Ran", data.Read("Catcher.Ran") + "garbage");
  // A folder under a data file's name exists but cannot be read as a file, which gives a read
  // error beside the damaged one. Neither stops the report or changes its status.
  std::filesystem::create_directory(data.File("Pitcher2.Ran"));
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "report"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("Catcher.Ran: record 3: partial record of 7 bytes"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Pitcher2.Ran: cannot be read"), std::string::npos) << result.err;
  EXPECT_NE(LineOf(result.out, "Catcher").find(".300"), std::string::npos);
}

}  // namespace

namespace {

// The words of a line after its label.
std::vector<std::string> Figures(const std::string& line, std::size_t labelWords) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // The minimum keeps the erase within the words found, even when the line is shorter than its
  // label.
  words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(labelWords, words.size())));
  return words;
}

TEST(Report, FiguresNeverTouchAtLargeCounts) {
  TempFolder data;
  // 331 games of 99 hits and 99 walks given up; 40 games of 999 at-bats and hits.
  pitcher::PitcherGameRecord p;
  // Blanks the whole record at its existing length. Fields not set below stay empty and come out
  // as zeros in the report, and the stored totals are blank too.
  p.bytes.assign(p.bytes.size(), ' ');
  p.Set(pitcher::InningsPitched, "9");
  p.Set(pitcher::HitsGivenUp, "99");
  p.Set(pitcher::Walks, "99");
  std::string pitchers;
  for (int n = 0; n < 331; ++n) pitchers += p.bytes;
  data.Write("Pitcher1.Ran", pitchers);
  player::PlayerRecord b;
  b.bytes.assign(b.bytes.size(), ' ');
  b.Set(player::GameAtBats, "999");
  b.Set(player::HitsInGame, "999");
  std::string catcher;
  for (int n = 0; n < 40; ++n) catcher += b.bytes;
  data.Write("Catcher.Ran", catcher);

  const std::string report = RunDralstat({"--dir", data.path(), "report"}).out;
  // Splitting at spaces would join two figures that touch into one word and change the list. The
  // sums are 331 times 9 innings, 2979, and 331 times 99, 32769; hits and walks together over the
  // innings give 22.00.
  EXPECT_EQ(Figures(LineOf(report, "Pitcher 1"), 2),
            (std::vector<std::string>{"331", "2979.0", "32769", "32769", "0", "0", "0", "0.00", "22.00"}))
      << report;
  EXPECT_EQ(Figures(LineOf(report, "Catcher"), 1),
            (std::vector<std::string>{"40", "39960", "39960", "0", "0", "0", "0", "0", "0", "0", "1.000", "1.000",
                                      "1.000", "2.000"}))
      << report;
  for (const std::string& line : Lines(report)) EXPECT_LE(line.size(), 80u) << line;
}

TEST(Report, ANarrowReportWrapsItsTablesAndKeepsTheNamesWhole) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  stats_testing::WriteNames(data, {"Alexandra Konstantinopoulou-Smythe", "", "", "", "", ""});
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "report", "--width", "40"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& report = result.out;
  for (const std::string& line : Lines(report)) {
    // Names are kept whole, so lines with the long name are not held to the width.
    if (line.find("Alexandra") == std::string::npos) {
      EXPECT_LE(line.size(), 40u) << line;
    }
  }
  EXPECT_NE(report.find("\n1 Alexandra Konstantinopoulou-Smythe\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\nNo games yet: First Base, Second Base,\nThird Base, "), std::string::npos) << report;
  // Every figure column is there, each block under the labels again.
  for (const char* heading : {" AB", " OPS", " WHIP", " ERA", " RBI"})
    EXPECT_NE(report.find(heading), std::string::npos) << heading;
  // LineOf finds the first block of the wrapped table. Its seven figures end at column 37, and the
  // next one, four wide, would reach 41 and pass the limit of 40.
  EXPECT_EQ(LineOf(report, "Catcher"), "Catcher    2   10   3   1   0   1   2");
}

}  // namespace
