/*
 * Checks how one game's figures are folded into the season totals, and how those totals are read,
 * rewritten, shown and printed. The first tests call AddGameToTotals on totals held in memory. The
 * later ones write a DralGame.seq file and, apart from the first of them, script keys and run the
 * program over it. Key positions given to ShownRow count from 0, the welcome panel's key, so the
 * menu choice is key 1 and the key after it key 2. ShownRow tells what stood on the screen at that
 * key, Row what stands there after the run.
 */
#include <gtest/gtest.h>

#include "console/headless.h"
#include "season/team_totals.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

// Batting average is hits x 1000 / at-bats and earned-run average is earned runs x 9 / innings,
// both rounded to whole numbers: 9 hits in 27 at-bats give 333.3, so 333, and 4 earned runs in 7
// innings give 5.14, so 5. A zero divisor gives 0 instead of failing, and negative figures keep
// their sign.
TEST(TeamTotalsUpdate, AveragesComeFromTheNewSums) {
  const struct {
    int hits, atBats, earnedRuns, innings;
    int battingAverage, earnedRunAverage;
  } cases[] = {
      {9, 30, 2, 9, 300, 2},
      {9, 27, 4, 7, 333, 5},
      {7, 10, 0, 9, 700, 0},
      {1, 16, 1, 6, 62, 2},     // 62.5 and 1.5: halves go to the even neighbour
      {3, 2000, 1, 18, 2, 0},   // 1.5 and 0.5
      {1, 8, 3, 2, 125, 14},    // 13.5
      {1, 3, 1, 2, 333, 4},     // 4.5
      {0, 10, 2, 9, 0, 2},      // no hits: the average is 0, the earned-run average still derived
      {5, 0, 5, 0, 0, 0},       // no at-bats, no innings
      {-3, 10, -2, 9, -300, -2},
  };
  for (const auto& c : cases) {
    const GameRecord game = Game("1", {{Hits, std::to_string(c.hits)},
                                       {AtBats, std::to_string(c.atBats)},
                                       {EarnedRunsOpp, std::to_string(c.earnedRuns)},
                                       {InningsPlayed, std::to_string(c.innings)}});
    // Blank totals make the new sums equal to this game's figures, so each row of the table states
    // its averages directly.
    const TotalsUpdate u = AddGameToTotals(TeamTotals{}, game);
    ASSERT_EQ(u.outcome, TotalsOutcome::Fits);
    EXPECT_EQ(u.totals.numbers[BattingAverage], c.battingAverage) << c.hits << "/" << c.atBats;
    EXPECT_EQ(u.totals.numbers[EarnedRunAverage], c.earnedRunAverage)
        << c.earnedRuns << " in " << c.innings;
  }
}

// The figures 1 to 14 and the round hundreds before them make a figure added to the wrong total
// show up at once. TheirScore is 99 because no total takes it in.
TEST(TeamTotalsUpdate, EachFigureIsAddedIntoItsOwnTotal) {
  const GameRecord game =
      Game("12", {{GameDate, "7/4"}, {OurScore, "1"}, {TheirScore, "99"}, {InningsPlayed, "2"},
                  {AtBats, "3"}, {Doubles, "4"}, {Triples, "5"}, {HomeRuns, "6"}, {Hits, "7"},
                  {RunsBattedIn, "8"}, {Walks, "9"}, {Errors, "10"}, {PassedBalls, "11"},
                  {HitsGivenUp, "12"}, {EarnedRunsOpp, "13"}, {WildPitches, "14"}});
  // The last two numbers are the old averages. They are not added to but replaced, which is why
  // both start at an unlikely 7.
  const TeamTotals before = Totals({3, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100,
                                    1200, 1300, 1400, 7, 7},
                                   "old");
  const TotalsUpdate u = AddGameToTotals(before, game);
  ASSERT_EQ(u.outcome, TotalsOutcome::Fits);
  // The averages come from the sums after the game: 607 hits x 1000 / 203 at-bats is 2990.1, so
  // 2990, and 1413 earned runs x 9 / 102 innings is 124.7, so 125. The date is taken over as the
  // game's eight-character field, blanks included.
  EXPECT_EQ(u.totals, Totals({12, 102, 203, 304, 405, 506, 607, 701, 808, 909, 1010, 1111, 1212,
                              1314, 1413, 2990, 125},
                             "7/4     "));
}

// Fields are text, so reading a number from them has its own rules: blanks are skipped even
// between digits (" 1 2" is 12), reading stops at the first character that cannot continue the
// number ("7-2" is 7), and an empty field counts as 0. A fraction is added before rounding, and a
// game number is rounded too, 2.5 becoming 2.
TEST(TeamTotalsUpdate, FiguresAndKeysAreReadAsNumbers) {
  const struct {
    Bytes key, walks;
    int before;
    int lastGame, totalWalks;
  } cases[] = {
      {"7", "2.5", 10, 7, 12},  // 12.5 rounds to even
      {"7", "3.5", 10, 7, 14},
      {"A1", "x3", 10, 0, 10},  // no leading number: 0
      {" 1 2", "7-2", 0, 12, 7},
      {"2.5", "", 0, 2, 0},
  };
  for (const auto& c : cases) {
    TeamTotals before;
    before.numbers[TotalWalks] = static_cast<int16_t>(c.before);
    const TotalsUpdate u = AddGameToTotals(before, Game(c.key, {{Walks, c.walks}}));
    EXPECT_EQ(u.totals.numbers[LastGameNumber], c.lastGame) << c.key;
    EXPECT_EQ(u.totals.numbers[TotalWalks], c.totalWalks) << c.walks;
  }
}

// The range is checked on the rounded result: 32767 + .4 rounds back to 32767 and fits, while
// 32767 + .5 rounds to the even 32768 and does not. The averages are held to the same range: 33
// hits in one at-bat would be 33000, 3641 earned runs in one inning 32769, but 3640 give 32760. A
// game number out of range has an outcome of its own.
TEST(TeamTotalsUpdate, AnythingThatWouldLeaveTheSixteenBitRangeIsRefused) {
  const struct {
    const char* what;
    Bytes key;
    GameField field;
    Bytes figure;
    TotalField total;
    int before;
    TotalsOutcome outcome;
  } cases[] = {
      {"at-bats past the top", "1", AtBats, "1", TotalAtBats, 32767, TotalsOutcome::TotalOutOfRange},
      {"runs past the bottom", "1", OurScore, "-1", TotalRuns, -32768, TotalsOutcome::TotalOutOfRange},
      {"a fraction that rounds in", "1", InningsPlayed, ".4", TotalInnings, 32767, TotalsOutcome::Fits},
      {"a half that rounds out", "1", Walks, ".5", TotalWalks, 32767, TotalsOutcome::TotalOutOfRange},
      {"a huge figure", "1", Errors, "1E30", TotalErrors, 0, TotalsOutcome::TotalOutOfRange},
      {"a batting average past the top", "1", Hits, "33", TotalHits, 0, TotalsOutcome::TotalOutOfRange},
      {"an earned-run average past the top", "1", EarnedRunsOpp, "3641", TotalEarnedRunsOpp, 0,
       TotalsOutcome::TotalOutOfRange},
      {"an earned-run average at the top", "1", EarnedRunsOpp, "3640", TotalEarnedRunsOpp, 0,
       TotalsOutcome::Fits},
      {"a game number past the top", "32768", Walks, "", TotalWalks, 0,
       TotalsOutcome::GameNumberOutOfRange},
      {"a game number with an exponent", "1E9", Walks, "", TotalWalks, 0,
       TotalsOutcome::GameNumberOutOfRange},
  };
  for (const auto& c : cases) {
    // The last game 5 and the date "then" differ from what the game would store, so a refusal that
    // had already changed either would be noticed below.
    TeamTotals before = Totals({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "then");
    before.numbers[c.total] = static_cast<int16_t>(c.before);
    // One at-bat and one inning, so that the averages are hits x 1000 and earned runs x 9.
    GameRecord game = Game(c.key, {{AtBats, "1"}, {InningsPlayed, "1"}});
    if (c.field == AtBats || c.field == InningsPlayed) game.Set(c.field, "0");
    game.Set(c.field, c.figure);
    const TotalsUpdate u = AddGameToTotals(before, game);
    EXPECT_EQ(u.outcome, c.outcome) << c.what;
    if (c.outcome != TotalsOutcome::Fits) {
      // A refusal is all or nothing: the totals handed back equal the ones passed in, with no sum,
      // date or game number half updated.
      EXPECT_EQ(u.totals, before) << c.what;
    }
  }
}

// Adds nothing to TeamTest; it only gives the tests that use a totals file a suite name of their
// own.
class TotalsFileTest : public TeamTest {};

TEST_F(TotalsFileTest, TheUpdateReadsEighteenLinesTheScreenReadsToTheEnd) {
  Bytes file;
  for (int line = 1; line <= 19; ++line)
    file += TotalsLine({line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "d" + std::to_string(line));
  data.Write("DralGame.seq", file);
  EXPECT_EQ(ReadTotalsForUpdate(*con).numbers[LastGameNumber], 18);
  EXPECT_EQ(ReadTotalsForUpdate(*con).lastGameDate, "d18");
  EXPECT_EQ(ReadLatestTotals(*con).numbers[LastGameNumber], 19);
  // Both readers must leave the channel closed behind them.
  EXPECT_FALSE(con->files().IsOpen(kTotalsChannel));
}

// Only the at-bats differ from line to line, so the result shows which line was the base: 18 from
// the eighteenth line + 4 from the new game = 22. The nineteenth line is gone afterwards, as the
// file is written anew with 18 equal lines.
TEST_F(TotalsFileTest, AnAddRewritesEighteenEqualLinesFromTheEighteenth) {
  Bytes file;
  for (int line = 1; line <= 19; ++line)
    file += TotalsLine({0, 0, line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "");
  data.Write("DralGame.seq", file);
  WriteGames({Game("1")});
  Keys({"1", "2", keys::kEnter});
  // Passes over date, opponent, both scores and innings, which puts the cursor on the at-bats; the
  // 13 Enters further down pass over the remaining fields before the Y. A field added to the form
  // changes these counts.
  for (int i = 0; i < 5; ++i) Keys({keys::kEnter});
  Keys({"4", keys::kEnter});  // four at-bats
  for (int i = 0; i < 13; ++i) Keys({keys::kEnter});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.seq"),
            Repeat(TotalsLine({2, 0, 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "        "), 18));
}

// The values stand in file order, with wild pitches (5) before opponents' earned runs (15). The
// closing -3 is not derived from the other figures; it is there to show how a negative number is
// printed.
const Bytes kSeason = TotalsLine({12, 54, 180, 9, 3, 4, 50, 31, 28, 20, 7, 2, 40, 5, 15, 278, -3},
                                 "07-04-26");

// The 17 zero lines before the season's line prove that the screen shows the last line of the file
// and not the first.
TEST_F(TotalsFileTest, TheTotalsScreen) {
  WriteGames({Game("1")});
  data.Write("DralGame.seq", Repeat(kZeroTotalsLine, 17) + kSeason);
  Keys({"4"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("V I E W  T E A M  S T A T I S T I C S"), Bytes::npos);
  const Bytes expected[] = {
      ScreenRow({{3, " Totals through last game played."}}),
      ScreenRow({}),
      ScreenRow({{5, "       Last Game Number:  12"}, {38, "         Date Last Game: 07-04-26"}}),
      ScreenRow({{5, "          Total Innings:  54"}, {38, "          Total At Bats:  180"}}),
      ScreenRow({{5, "          Total Doubles:  9"}, {38, "          Total Triples:  3"}}),
      ScreenRow({{5, "        Total Home Runs:  4"}, {38, "             Total Hits:  50"}}),
      ScreenRow({{5, "      Total Runs Scored:  31"}, {38, "              RBI Total:  28"}}),
      ScreenRow({{5, "            Total Walks:  20"}, {38, "           Total Errors:  7"}}),
      ScreenRow({{5, "     Total Passed Balls:  2"}, {38, "     Total Hits by Them:  40"}}),
      ScreenRow({{5, "     Total Wild Pitches:  5"}, {38, "        Earned Runs Opp:  15"}}),
      ScreenRow({}),
  };
  for (int r = 5; r <= 15; ++r) EXPECT_EQ(Row(r), expected[r - 5]) << r;
  EXPECT_EQ(Row(21), ScreenRow({{32, "      <P>rint"}}, false));
  EXPECT_EQ(Row(22), ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false));
  EXPECT_EQ(Row(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
}

TEST_F(TotalsFileTest, ANewFileShowsZerosAndAnEmptyDate) {
  WriteGames({Game("1")});
  WriteTotals(kZeroTotalsLine);
  // The letter c opens the same screen as 4 does in the other tests.
  Keys({"c"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(7), ScreenRow({{5, "       Last Game Number:  0"}, {38, "         Date Last Game:"}}));
  EXPECT_EQ(Row(14), ScreenRow({{5, "     Total Wild Pitches:  0"}, {38, "        Earned Runs Opp:  0"}}));
}

// The expected bytes of the whole printout for kSeason. A number is followed by a blank and has a
// blank or a minus sign in front (" 12 ", "-3 "), while the date is printed bare. Labels are
// compared byte for byte, so their spelling has to follow the program's.
Bytes TotalsPrintout() {
  const std::pair<const char*, const char*> lines[] = {
      {" (1)                 Number of Last Game: ", " 12 "},
      {" (2)                   Date of Last Game: ", "07-04-26"},
      {" (3)        Total Innings Played to Date: ", " 54 "},
      {" (4)                 Total At Bats by Us: ", " 180 "},
      {" (5)                 Total Doubles by Us: ", " 9 "},
      {" (6)                 Total Triples by Us: ", " 3 "},
      {" (7)               Total Home Runs by Us: ", " 4 "},
      {" (8)                    Total Hits by Us: ", " 50 "},
      {" (9)             Total Runs Scored by Us: ", " 31 "},
      {" (10)         Total Runs Batted In by Us: ", " 28 "},
      {" (11)                  Total Walks by Us: ", " 20 "},
      {" (12)                 Total Errors by Us: ", " 7 "},
      {" (13)           Total Passed Balls by Us: ", " 2 "},
      {" (14)           Total Hits by Opposition: ", " 40 "},
      {" (15)           Total Wild Pitches by Us: ", " 5 "},
      {" (16)     Total Earned Runs by Opponents: ", " 15 "},
      {" (17)            Team Batting Percentage: ", " 278 "},
      {" (18) Team Earmed Runs Per Game Given Up: ", "-3 "},
  };
  Bytes out = "\r\n\r\n" + kTopRule + Bytes(19, ' ') +
              "PRINTING TOTALS THROUGH THE LAST GAME PLAYED \r\n" + kTopRule;
  for (const auto& [label, value] : lines) out += Bytes(14, ' ') + label + value + "\r\n";
  return out + "\r\n\r\n";
}

TEST_F(TotalsFileTest, PrintingTheTotalsThenTheScreenAgain) {
  WriteGames({Game("1")});
  WriteTotals(kSeason);
  Keys({"4", "p"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, TotalsPrintout());
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Row(7), ScreenRow({{5, "       Last Game Number:  12"}, {38, "         Date Last Game: 07-04-26"}}));
}

// The message is met twice, at keys 3 and 4, and each key lets the program try again. The finished
// printout equals an undisturbed one, so no line is lost, doubled or left in part.
TEST_F(TotalsFileTest, APrinterFaultMidPrintoutIsRetriedFromTheLineStart) {
  FailingPrinter failing(9, console::kDeviceFault, 1);
  UsePrinter(failing);
  WriteGames({Game("1")});
  WriteTotals(kSeason);
  Keys({"4", "P", "a", "b"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(failing.bytes, TotalsPrintout());
  EXPECT_EQ(ShownRow(3, 22), MessageRow("Printer not on - turn it on and"));
  EXPECT_EQ(ShownRow(4, 22), MessageRow("Printer not on - turn it on and"));
  EXPECT_EQ(Row(22), ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false));
}

// The E at key 4 brings up the list of keys, which is on the screen when key 5, the P, is read.
// Esc then leads back to the menu with its record count.
TEST_F(TotalsFileTest, PageKeysRedrawOtherKeysAreAnswered) {
  WriteGames({Game("1")});
  WriteTotals(kSeason);
  Keys({"4", keys::kPgUp, keys::kPgDn, "E", "P", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(5, 22), MessageRow("Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>"));
  EXPECT_EQ(printer.bytes, "");  // the P dismissed the message
  EXPECT_EQ(Row(4), ScreenRow({{19, "There are 1 records in the DralGame.DAT file"}}));
}

TEST_F(TotalsFileTest, AMissingTotalsFileGoesBackToTheMenu) {
  WriteGames({Game("1")});
  Keys({"4", "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 22), MessageRow("File not found"));
  EXPECT_EQ(Row(2).find("T E A M  S T A T I S T I C S  M E N U") != Bytes::npos, true);
}

// The date is cut to eight characters on the screen. The check of row 20, the bottom edge of the
// frame, makes sure that the other 2000 did not run on over the rows below.
TEST_F(TotalsFileTest, AnOverlongDateIsShownAsWideAsADate) {
  WriteGames({Game("1")});
  data.Write("DralGame.seq", Repeat(TotalsLine({12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                               "07-04-26" + Bytes(2000, 'x')), 18));
  Keys({"4"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(7), ScreenRow({{5, "       Last Game Number:  12"}, {38, "         Date Last Game: 07-04-26"}}));
  EXPECT_EQ(RowBytes(20), "\xC8" + Bytes(78, '\xCD') + "\xBC");
}

// The first file ends after four values of a single line. The second has its full 18 lines, but
// the last holds 99999 at-bats, more than sixteen bits can take. Both lead to the same screen, and
// the next key returns to the menu.
TEST_F(TotalsFileTest, AShortOrOutOfRangeTotalsFileShowsTheImportScreen) {
  for (const Bytes& totals : {Bytes("1,\"x\",2,3\r\n"),
                              Repeat(kZeroTotalsLine, 17) + "1,\"x\",2,99999,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"}) {
    // Begins each file with a fresh run, so that key 2 means the same in both rounds.
    Restart();
    WriteGames({Game("1")});
    data.Write("DralGame.seq", totals);
    Keys({"4", "k"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ShownRow(2, 22), MessageRow("Read the above carefully and then"));
    EXPECT_NE(backend.screenAtKey.at(2).find("You tried to import a file that was: "), Bytes::npos);
    EXPECT_EQ(Row(2).find("T E A M  S T A T I S T I C S  M E N U") != Bytes::npos, true);
  }
}

}  // namespace
