// The season page's own points that need no browser: names escaped, nothing fetched, a bad
// early outing capped and marked, a long season smoothed and said so.
#include <gtest/gtest.h>

#include "season/pitcher_record.h"
#include "run_dralstat.h"
#include "season_folder.h"
#include "season/game_record.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;

// Runs html with -o - and returns what the command wrote to standard output. A non-zero exit is
// recorded with EXPECT, so the test goes on with whatever came out and its own searches then run
// on that text.
std::string Page(const TempFolder& data) {
  const stats_testing::Outcome result = RunDralstat({"-d", data.path(), "html", "-o", "-"});
  EXPECT_EQ(result.status, 0) << result.err;
  return result.out;
}

TEST(Page, NamesAreEscapedAndNothingIsFetched) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  stats_testing::WriteNames(data, {"<b>Smith & 'Co'", "", "", "", "", ""});
  const std::string page = Page(data);
  // The name has to be escaped in two settings: as the text of a table cell and inside a
  // double-quoted attribute. The 1 before it is the pitcher's number.
  EXPECT_NE(page.find("<td>1 &lt;b&gt;Smith &amp; &#39;Co&#39;</td>"), std::string::npos);
  EXPECT_NE(page.find("data-series=\"1 &lt;b&gt;Smith &amp; &#39;Co&#39;\""), std::string::npos);
  EXPECT_EQ(page.find("<b>Smith"), std::string::npos);
  // These fragments are ways for a page to load or link to something outside itself. A link within
  // the page, such as one to an id, does not match them.
  for (const char* outside : {" src=", "href=\"http", "@import", "url("})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

TEST(Page, AnEarlyBadOutingIsCappedAndMarked) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  // 9 earned runs in the first inning of the season, then eleven scoreless games: 81.00, 11.57,
  // 6.23 ... 3.60. The top is the 90th percentile, 11.57, and 81.00 is drawn there, marked.
  using namespace pitcher;
  // Replaces the pitcher file with one whose running ERA falls from game to game: 9 earned runs
  // times 9 is 81, over 1 inning 81.00 and over 7 innings 11.57. Of twelve values the 90th
  // percentile is the 11th in rising order, as 0.9 times 12 rounds up to 11, which is the second
  // highest.
  data.Write("Pitcher1.Ran", stats_testing::PitcherRecords({
                                 {{GameNumber, "1"}, {InningsPitched, "1"}, {EarnedRuns, "9"}},
                                 {{GameNumber, "2"}, {InningsPitched, "6"}},
                                 {{GameNumber, "3"}, {InningsPitched, "6"}},
                                 {{GameNumber, "4"}, {InningsPitched, "6"}},
                                 {{GameNumber, "5"}, {InningsPitched, "6"}},
                                 {{GameNumber, "6"}, {InningsPitched, "6"}},
                                 {{GameNumber, "7"}, {InningsPitched, "6"}},
                                 {{GameNumber, "8"}, {InningsPitched, "6"}},
                                 {{GameNumber, "9"}, {InningsPitched, "6"}},
                                 {{GameNumber, "10"}, {InningsPitched, "6"}},
                                 {{GameNumber, "11"}, {InningsPitched, "6"}},
                                 {{GameNumber, "12"}, {InningsPitched, "6"}},
                             }));
  const std::string page = Page(data);
  EXPECT_NE(page.find("class=\"capped\""), std::string::npos);
  EXPECT_NE(page.find("An ERA above 11.57 (the larger of 10 and the 90th percentile"), std::string::npos);
}

// No ERA above the cap: the axis ends at the round number above the highest ERA drawn.
TEST(Page, TheEraAxisEndsAtTheRoundNumberAboveTheHighest) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  const std::string page = Page(data);
  const std::size_t chart = page.find("<figure class=\"chart\" id=\"chart-era\"");
  ASSERT_NE(chart, std::string::npos);
  const std::string figure = page.substr(chart, page.find("</figure>", chart) - chart);
  std::vector<std::string> ticks;
  // Collects the tick labels in page order, each the text between the next > and the < after it.
  // Searching on from at + 1 steps past the match just found. The last label is taken as the top
  // of the axis, so this relies on ticks being written from low to high.
  for (std::size_t at = figure.find("class=\"ytick\""); at != std::string::npos; at = figure.find("class=\"ytick\"", at + 1)) {
    const std::size_t text = figure.find('>', at) + 1;
    ticks.push_back(figure.substr(text, figure.find('<', text) - text));
  }
  ASSERT_FALSE(ticks.empty()) << figure;
  EXPECT_EQ(ticks.back(), "5.00") << figure;
  EXPECT_EQ(figure.find("class=\"capped\""), std::string::npos);
}

TEST(Page, ALongSeasonIsSmoothedAndSaysHow) {
  TempFolder data;
  std::string games;
  for (int n = 1; n <= 60; ++n) {
    const std::string key = std::to_string(n);
    // Scores alternate between 9 and 1, so single games swing by 8 while full five-game averages
    // move only between 5.8 and 4.2. The record takes a pointer into key, which stays alive until
    // the call has returned its bytes.
    games += stats_testing::GameRecords({{{team::KeyName, key.c_str()}, {team::OurScore, n % 2 ? "9" : "1"}}});
  }
  data.Write("DralGame.DAT", games);
  const std::string page = Page(data);
  EXPECT_NE(page.find("A season of 60 games: each point is the average of the 5 games up to it"), std::string::npos);
  EXPECT_NE(page.find("Runs scored and allowed, moving average"), std::string::npos);
}

}  // namespace
