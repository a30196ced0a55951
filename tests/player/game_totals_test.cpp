/*
 * Calls the totals arithmetic directly, without the screen or any files. UpdateTotals adds a
 * record's game figures to the totals already in that record, while RecomputeTotalsFrom carries
 * the totals forward through a file's bytes, from a given record to the last. Both report false
 * when a total no longer fits its field. The expected strings spell out the 42 bytes from offset
 * 70: ten totals of three characters, then total bases, slugging percent and average of four each.
 */
#include <gtest/gtest.h>

#include "season/game_totals.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

TEST(UpdateTotalsTest, TheWorkedExampleHoldsToTheByte) {
  PlayerRecord r = Player("5", {{TotalAtBats, " 10"}, {TotalHits, " 3"}, {TotalDoubles, " 1"},
                                {TotalTriples, " 0"}, {TotalHomeRuns, " 0"}, {GameAtBats, "4"},
                                {HitsInGame, "2"}, {Doubles, "0"}, {Triples, "0"}, {HomeRuns, "1"}});
  ASSERT_TRUE(UpdateTotals(r));
  // Five hits less one double and one home run leave 3 singles, so the bases are 3 + 2 + 4 = 9.
  // Then 9 / 14 = .642 and 5 / 14 = .357, both cut.
  EXPECT_EQ(r.bytes.substr(70), " 14 5  1  0  1  0  0  0  0  0  9   .64 .35");
}

TEST(UpdateTotalsTest, AFirstGameOverBlankTotalsBecomesItsOwnTotals) {
  PlayerRecord r = Player("1", {{GameAtBats, "3"}, {HitsInGame, "2a"}, {Doubles, "x"},
                                {Triples, "1"}, {RunsScored, "2"}, {RunsBattedIn, "4"},
                                {WalksReceived, "1"}, {ErrorsCommitted, "2"}, {PassedBalls, "3"}});
  ASSERT_TRUE(UpdateTotals(r));
  // "2a" counts as 2, "x" as 0; kept as typed.
  EXPECT_EQ(r.Get(HitsInGame), "2a ");
  EXPECT_EQ(r.Get(Doubles), "x  ");
  // One single and one triple make 4 bases; 4 / 3 is cut to 1.3 and 2 / 3 to .66.
  EXPECT_EQ(r.bytes.substr(70), " 3  2  0  1  0  2  4  1  2  3  4   1.3 .66");
}

TEST(UpdateTotalsTest, RatiosAreCutToFourCharacters) {
  const struct {
    const char* hits;
    const char* atBats;
    const char* average;
  } cases[] = {
      {"1", "3", " .33"}, {"2", "3", " .66"}, {"1", "2", " .5 "}, {"5", "4", " 1.2"},
      {"4", "4", " 1  "}, {"0", "4", " 0  "}, {"3", "0", " 0  "},
  };
  for (const auto& c : cases) {
    PlayerRecord r = Player("1", {{GameAtBats, c.atBats}, {HitsInGame, c.hits}});
    ASSERT_TRUE(UpdateTotals(r));
    EXPECT_EQ(r.Get(BattingAverage), c.average) << c.hits << "/" << c.atBats;
    // Only singles: the slugging percent equals the average.
    EXPECT_EQ(r.Get(SluggingPercent), c.average) << c.hits << "/" << c.atBats;
  }
}

TEST(UpdateTotalsTest, TotalsPast99DropTheSignBlankAndThoseThatCannotFitAreRefused) {
  PlayerRecord r = Player("9", {{TotalAtBats, " 95"}, {TotalHits, " 99"}, {TotalHomeRuns, "990"},
                                {GameAtBats, "10"}, {HitsInGame, "1"}, {HomeRuns, "9"}});
  ASSERT_TRUE(UpdateTotals(r));
  EXPECT_EQ(r.Get(TotalAtBats), "105");
  EXPECT_EQ(r.Get(TotalHits), "100");
  EXPECT_EQ(r.Get(TotalHomeRuns), "999");
  // Singles -899 + 4 x 999.
  EXPECT_EQ(r.Get(TotalBases), "3097");

  // Both ends of the three-character range: 999 + 1 = 1000 and -99 - 1 = -100 each need four.
  const struct {
    PlayerField total;
    const char* stored;
    PlayerField figure;
    const char* typed;
  } refused[] = {
      {TotalRunsScored, "999", RunsScored, "1"},
      {TotalErrors, "-99", ErrorsCommitted, "-1"},
  };
  for (const auto& c : refused) {
    PlayerRecord before = Player("9", {{c.total, c.stored}, {c.figure, c.typed}});
    PlayerRecord after = before;
    EXPECT_FALSE(UpdateTotals(after)) << c.stored;
    // A refused update must leave the record whole, with no total already changed.
    EXPECT_EQ(after.bytes, before.bytes);
  }
}

TEST(RecomputeTotalsTest, RecomputesTheRecordAndEveryLaterOneFromTheirGameFigures) {
  std::vector<PlayerRecord> games = {
      Player("1", {{GameAtBats, "4"}, {HitsInGame, "1"}}),
      Player("2", {{GameAtBats, "3"}, {HitsInGame, "3"}, {HomeRuns, "1"}}),
      Player("3", {{GameAtBats, "5"}, {HitsInGame, "2"}, {Doubles, "1"}}),
  };
  // Stale totals everywhere; record 1 keeps its own.
  for (PlayerRecord& g : games) g.Set(TotalAtBats, " 50");
  Bytes file = PositionFile(games);
  // Starting at record 2 trusts the totals stored in record 1. Its total hits are blank, so record
  // 2 has 0 + 3 = 3 hits, although game 1 had a hit of its own.
  ASSERT_TRUE(RecomputeTotalsFrom(file, 2));
  EXPECT_EQ(RecordOf(file, 1).bytes, games[0].bytes);
  // Record 2 builds on record 1's stored totals (50 at-bats); 3 / 53 is .0566038.
  EXPECT_EQ(RecordOf(file, 2).bytes.substr(70), " 53 3  0  0  1  0  0  0  0  0  6   .11 .05");
  EXPECT_EQ(RecordOf(file, 3).bytes.substr(70), " 58 5  1  0  1  0  0  0  0  0  9   .15 .08");

  // Starting at record 1 there is nothing to build on, so the stale 50 is dropped: at-bats run 4,
  // 7, 12 and hits 1, 4, 6.
  ASSERT_TRUE(RecomputeTotalsFrom(file, 1));
  EXPECT_EQ(RecordOf(file, 1).bytes.substr(70), " 4  1  0  0  0  0  0  0  0  0  1   .25 .25");
  EXPECT_EQ(RecordOf(file, 3).bytes.substr(70), " 12 6  1  0  1  0  0  0  0  0  10  .83 .5 ");
}

TEST(RecomputeTotalsTest, ATotalThatWouldNotFitFails) {
  Bytes file = PositionFile({Player("1", {{GameAtBats, "99"}}), Player("2", {{GameAtBats, "99"}})});
  Bytes more = file;
  // Ten games reach 990 and still fit, so it is the eleventh record that fails.
  for (int i = 0; i < 9; ++i) more += Player("3", {{GameAtBats, "99"}}).bytes;
  EXPECT_TRUE(RecomputeTotalsFrom(file, 1));
  EXPECT_FALSE(RecomputeTotalsFrom(more, 1));  // 11 x 99 at-bats pass 999
}

}  // namespace
