// The figures as a scorer signs them: innings in thirds summed in outs, and every ratio from
// whole counts rounded half up at the digit shown.
#include <gtest/gtest.h>

#include "run_dralstat.h"
#include "season_folder.h"
#include "season/innings.h"
#include "season/ratio.h"
#include "season/season_figures.h"
#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/game_record.h"

namespace {

using stats_testing::Lines;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

// Each stored text is read twice, once by InningsOf for the count and once by RecordInningsText
// for display, so a text that is not in thirds must still show its own figure.
TEST(Innings, AreReadInThirdsAndShownAsInningsAndOuts) {
  struct Case {
    const char* stored;
    // Thousandths of an out: the digit after the point counts outs, so 6.1 is 6 x 3 + 1 = 19 outs,
    // held as 19000.
    int64_t milliOuts;
    // False when the fraction is not a whole number of outs; the text then counts as a decimal,
    // 6.5 x 3 = 19.5 outs.
    bool inThirds;
    const char* shown;  // as one record's innings
  };
  // A blank field is zero innings and still in thirds. The sign covers the outs as well as the
  // innings: -1.1 is -(3 + 1) outs. A trailing zero changes nothing, so 6.10 is 6.1.
  const Case cases[] = {
      {"6.1 ", 19000, true, "6.1"}, {"6.2 ", 20000, true, "6.2"},  {"7   ", 21000, true, "7.0"},
      {"6.0 ", 18000, true, "6.0"}, {".1  ", 1000, true, "0.1"},   {"-1.1", -4000, true, "-1.1"},
      {"    ", 0, true, "0.0"},     {"6.5 ", 19500, false, "6.5"}, {"6.25", 18750, false, "6.25"},
      {"6.10", 19000, true, "6.1"},
  };
  for (const Case& c : cases) {
    const stats::Innings innings = stats::InningsOf(c.stored);
    EXPECT_EQ(innings.milliOuts, c.milliOuts) << c.stored;
    EXPECT_EQ(innings.inThirds, c.inThirds) << c.stored;
    EXPECT_EQ(stats::RecordInningsText(c.stored), c.shown) << c.stored;
  }
  // Sums in outs: 6.1 + 8.2 is 15 innings; a part of an out shown rounds half up.
  EXPECT_EQ(stats::InningsText(19000 + 26000), "15.0");
  // 65 outs are 21 full innings and 2 outs over.
  EXPECT_EQ(stats::InningsText(65000), "21.2");
  // A sum of 19.5 outs goes up to 20, hence 6.2, though a single record of the same count shows
  // its stored 6.5.
  EXPECT_EQ(stats::InningsText(19500), "6.2");
  EXPECT_EQ(stats::InningsText(19499), "6.1");
}

TEST(Ratios, RoundHalfUpAtTheDigitShown) {
  struct Case {
    const char* what;
    std::string shown, expected;
  };
  using stats::Divided;
  // Hits include the extra-base ones, so 3 singles, a double and a home run make 3 + 2 + 4 = 9
  // bases.
  stats::Batting b;  // 16 AB, 5 H (a double and a home run: 9 bases), 4 BB
  b.atBats = 16, b.hits = 5, b.doubles = 1, b.homeRuns = 1, b.walks = 4;
  // 2.2 innings are 8 outs. With outs as the divisor, earned runs are multiplied by the 27 outs of
  // nine innings, and walks plus hits by the 3 of one.
  stats::Pitching p;  // 2.2 innings, 3 earned runs, 2 hits and a walk
  p.milliOuts = 8000, p.earnedRuns = 3, p.hits = 2, p.walks = 1;
  // 27 x 103 / 1080 falls on the half, and 2.575 has no exact binary floating-point form, so the
  // rounding up must come from whole counts.
  stats::Pitching q;  // ERA 2.575 exactly: 103 earned runs in 360 innings
  q.milliOuts = 1080000, q.earnedRuns = 103;
  stats::TeamFigures t;  // 6 earned runs in 6.1 + 8.2 innings
  t.milliOuts = 45000, t.earnedRuns = 6, t.atBats = 16, t.hits = 5;
  // Besides the halves, the rows fix the edges: a zero divisor gives a dash, a negative half moves
  // away from zero, and a negative that rounds to nothing loses its sign.
  const Case cases[] = {
      {"AVG 5/16 = .3125", stats::ThreeDecimals(b.Average()), ".313"},
      {"OBP 9/20 = .45", stats::ThreeDecimals(b.OnBase()), ".450"},
      {"SLG 9/16 = .5625", stats::ThreeDecimals(b.Slugging()), ".563"},
      {"OPS .45 + .5625 = 1.0125", stats::ThreeDecimals(b.OnBasePlusSlugging()), "1.013"},
      {"ERA 27 x 3 / 8 = 10.125", stats::TwoDecimals(p.EarnedRunAverage()), "10.13"},
      {"WHIP 3 x 3 / 8 = 1.125", stats::TwoDecimals(p.WalksAndHitsPerInning()), "1.13"},
      {"ERA 2.575", stats::TwoDecimals(q.EarnedRunAverage()), "2.58"},
      {"team ERA 27 x 6 / 45 = 3.6", stats::TwoDecimals(t.EarnedRunAverage()), "3.60"},
      {"team AVG", stats::ThreeDecimals(t.Average()), ".313"},
      {"1/2000 = .0005", stats::ThreeDecimals(Divided(1, 2000)), ".001"},
      {"1/3", stats::ThreeDecimals(Divided(1, 3)), ".333"},
      {"2/3", stats::ThreeDecimals(Divided(2, 3)), ".667"},
      {"7/7", stats::ThreeDecimals(Divided(7, 7)), "1.000"},
      {"-5/16 away from zero", stats::ThreeDecimals(Divided(-5, 16)), "-.313"},
      {"-1/3000 is no minus zero", stats::ThreeDecimals(Divided(-1, 3000)), ".000"},
      {"no divisor", stats::ThreeDecimals(Divided(5, 0)), "-"},
      {"no innings", stats::TwoDecimals(stats::Pitching{}.EarnedRunAverage()), "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}

// The report's line that begins with the label.
std::string LineOf(const std::string& report, const std::string& label) {
  // The first line with the prefix wins, so a label must be long enough to tell its line from
  // earlier ones.
  for (const std::string& line : Lines(report))
    if (line.starts_with(label)) return line;
  // The text names the label, so a failed comparison tells which line was absent.
  return "<no line " + label + ">";
}

// Two games of 6.1 and 8.2 innings, 6 earned runs; a catcher at 5 for 16 with a double, a home
// run and 4 walks; a pitcher of 2 and .2 innings.
void WriteThirdsSeason(const TempFolder& data) {
  using namespace team;
  const console::Bytes games = stats_testing::GameRecords({
      {{KeyName, "1"}, {OurScore, "3"}, {TheirScore, "2"}, {InningsPlayed, "6.1"}, {AtBats, "8"}, {Hits, "3"},
       {EarnedRunsOpp, "2"}},
      {{KeyName, "2"}, {OurScore, "1"}, {TheirScore, "4"}, {InningsPlayed, "8.2"}, {AtBats, "8"}, {Hits, "2"},
       {EarnedRunsOpp, "4"}},
  });
  data.Write("DralGame.DAT", games);
  // The totals are worked out from the same game bytes, which keeps the two files in agreement.
  stats_testing::WriteTotals(data, stats_testing::TotalsOf(games));
  using namespace player;
  // Bases are 4 in the first game (two singles and a double) and 5 in the second (a single and a
  // home run), 9 in all.
  data.Write("Catcher.Ran", stats_testing::PlayerRecords({
                                {{player::GameNumber, "1"}, {GameAtBats, "8"}, {HitsInGame, "3"}, {player::Doubles, "1"},
                                 {WalksReceived, "2"}},
                                {{player::GameNumber, "2"}, {GameAtBats, "8"}, {HitsInGame, "2"}, {player::HomeRuns, "1"},
                                 {WalksReceived, "2"}},
                            }));
  using namespace pitcher;
  // Adding 2 and .2 as decimals would also give 2.2; the ERA tells the two apart, since 8 outs
  // make it 10.13.
  data.Write("Pitcher1.Ran", stats_testing::PitcherRecords({
                                 {{pitcher::GameNumber, "1"}, {InningsPitched, "2"}, {pitcher::HitsGivenUp, "2"},
                                  {EarnedRuns, "2"}},
                                 {{pitcher::GameNumber, "2"}, {InningsPitched, ".2"}, {pitcher::Walks, "1"},
                                  {EarnedRuns, "1"}},
                             }));
  stats_testing::WriteNames(data, {"Ace", "", "", "", "", ""});
}

TEST(Figures, TheReportAndTheExportCountInningsInOuts) {
  TempFolder data;
  WriteThirdsSeason(data);
  const std::string report = RunDralstat({"--dir", data.path(), "report"}).out;
  // Added as decimals the innings would be 14.3; 19 + 26 = 45 outs give 15.0 and an ERA of 3.60.
  EXPECT_EQ(LineOf(report, "Season"), "Season                       2    1    1    0     4     6   .313    15.0    3.60");
  EXPECT_EQ(LineOf(report, "Catcher"),
            "Catcher           2   16   5   1   0   1   0   0   4   0  .313  .450  .563 1.013");
  EXPECT_EQ(LineOf(report, "1 Ace"), "1 Ace                               2   2.2    2    1    0    3   0  10.13  1.13");

  const std::vector<std::string> games = Lines(RunDralstat({"--dir", data.path(), "export", "games"}).out);
  // A header and two records; the check must stop the test here, because the lines below index
  // into the list.
  ASSERT_EQ(games.size(), 3u);
  // The outs follow the innings as a column of their own, 19 after 6.1.
  EXPECT_TRUE(games[1].starts_with("1,1,,,3,2,6.1,19,8,")) << games[1];
  EXPECT_TRUE(games[2].starts_with("2,2,,,1,4,8.2,26,8,")) << games[2];
  const std::vector<std::string> pitchers = Lines(RunDralstat({"--dir", data.path(), "export", "pitchers"}).out);
  ASSERT_EQ(pitchers.size(), 3u);
  // The stored .2 is exported with a leading zero, and its 2 outs follow.
  EXPECT_TRUE(pitchers[2].starts_with("1,Ace,2,,2,0,0.2,2,")) << pitchers[2];
}

TEST(Figures, ThePageShowsTheSameFigures) {
  TempFolder data, out;
  WriteThirdsSeason(data);
  ASSERT_EQ(RunDralstat({"--dir", data.path(), "html", "--output", out.File("season.html")}).status, 0);
  const std::string page = out.Read("season.html");
  // Searching for neighbouring cells ties the innings to the ERA beside them, not to the same
  // number elsewhere on the page.
  EXPECT_NE(page.find("<td>15.0</td><td>3.60</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>.313</td><td>.450</td><td>.563</td><td>1.013</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>2.2</td>"), std::string::npos);
}

TEST(Figures, CheckNotesInningsNotInOuts) {
  TempFolder data;
  WriteThirdsSeason(data);
  std::string games = data.Read("DralGame.DAT");
  // Records are 130 bytes long, so this offset lands in the second one; the new text fills the
  // same 4 characters, and nothing after it shifts.
  games.replace(130 + team::kGameFields[team::InningsPlayed].offset, 4, "8.5 ");
  data.Write("DralGame.DAT", games);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "check"});
  // A note alone leaves the exit status at 0.
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("DralGame.DAT: record 2: note: innings 8.5 in game 2: not in outs\n"), std::string::npos)
      << result.out;
  // Counted as a decimal: 6 1/3 + 8 1/2 innings are 44.5 outs, shown as 15.0; the ERA is 27 x 6 / 44.5.
  EXPECT_TRUE(LineOf(RunDralstat({"--dir", data.path(), "report"}).out, "Season").ends_with("   15.0    3.64"));
}

}  // namespace
