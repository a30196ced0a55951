/*
 * Drives DralPlyr's record view and its print-all pass with scripted keys, then checks the
 * screens, the bytes sent to the printer and the files left behind. A test writes any position
 * files it needs, scripts the keys and calls Run, which returns false here because the script ends
 * with the program still waiting for a key. ShownRow gives a row as it stood when the key of that
 * index was read, the welcome key being 0; Row gives it as the run left it. A key added to a
 * script therefore shifts the indices checked after it, but a quiet poll does not count as a key.
 */
#include <gtest/gtest.h>

#include "text/errors.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

Bytes RecordLine(int slot, int count) {
  return ScreenRow({{7, "    Record Number: " + std::to_string(slot) + " of " + std::to_string(count)}});
}

class ViewTest : public PlayerTest {};

TEST_F(ViewTest, RecordsComeInKeyOrderAndWrapBothWays) {
  // Game numbers sort as blank-padded text, not as numbers: "1  ", "10 ", "2  ", since a blank
  // comes before "0". The file is written in another order so that reading it straight through
  // would fail.
  WritePosition(3, {Player("2"), Player("10"), Player("1")});
  Select(3);
  Keys({"3", keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgUp, keys::kPgUp});
  EXPECT_FALSE(Run());
  // The welcome key is 0, "1", "3" and Enter choose the position as 1 to 3, and "3" at 4 opens the
  // view.
  const std::size_t first = 5;  // the key read with slot 1 on screen
  const struct {
    int slot;
    const char* game;
  } shown[] = {{1, "1  "}, {2, "10 "}, {3, "2  "}, {1, "1  "}, {3, "2  "}, {2, "10 "}};
  // Five paging keys take indices 5 to 9; the sixth screen, index 10, is the one left waiting when
  // the script ends.
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    // The third PgDn wraps from slot 3 to 1, and the first PgUp wraps back from 1 to 3.
    EXPECT_EQ(ShownRow(first + i, 4), RecordLine(shown[i].slot, 3)) << i;
    // The label starts at column 7 and is 20 characters long, so the game number fills columns 27
    // to 29. Cutting at 33 leaves out the right column's total, which starts at 45.
    EXPECT_EQ(ShownRow(first + i, 5).substr(0, 33),
              ScreenRow({{7, "       Game Number: " + Bytes(shown[i].game)}}).substr(0, 33)) << i;
  }
}

TEST_F(ViewTest, TheScreenOfOneRecord) {
  PlayerRecord r = Player("7", {{PlayerName, "Bartholomew Fitzgerald"}, {PositionPlayed, "Pitcher"},
                                {GameAtBats, "4"}, {HitsInGame, "2"}, {PassedBalls, "1"},
                                {TotalAtBats, " 14"}, {TotalHits, " 5"}, {TotalErrors, " 2"},
                                {TotalWalks, " 3"}, {TotalBases, " 9"}, {SluggingPercent, " .64"},
                                {BattingAverage, " .35"}});
  WritePosition(6, {r});
  Select(6);
  Keys({"3"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("  V I E W  I N D I V I D U A L  S T A T S  "), Bytes::npos);
  EXPECT_EQ(Row(4), RecordLine(1, 1));
  EXPECT_EQ(Row(5), ScreenRow({{7, "       Game Number: 7"}, {45, "      Total at Bats:  14"}}));
  // The name runs under the right column, which covers it from column 45.
  EXPECT_EQ(Row(6), ScreenRow({{7, "            Player: Bartholomew Fitzge"}, {45, "         Total Hits:  5"}}));
  // The screen names the current position, whatever the record says.
  EXPECT_EQ(Row(7), ScreenRow({{7, "   Position Played: ShortStop"}, {45, "      Total Doubles:"}}));
  EXPECT_EQ(Row(8), ScreenRow({{7, "      Game at Bats: 4"}, {45, "      Total Triples:"}}));
  // Errors stand above walks here, the reverse of the printout's order; the different values, 2
  // and 3, would show up a swap.
  EXPECT_EQ(Row(12), ScreenRow({{7, "         Home Runs:"}, {45, "       Total Errors:  2"}}));
  EXPECT_EQ(Row(13), ScreenRow({{7, "       Runs Scored:"}, {45, "        Total Walks:  3"}}));
  EXPECT_EQ(Row(15), ScreenRow({{7, "    Walks Received:"}, {45, "        Total Bases:  9"}}));
  EXPECT_EQ(Row(16), ScreenRow({{7, "  Errors Committed:"}, {45, "   Slugging Percent:  .64"}}));
  EXPECT_EQ(Row(17), ScreenRow({{7, "      Passed Balls: 1"}, {45, "    Batting Average:  .35"}}));
  EXPECT_EQ(Row(21), ScreenRow({{33, "    <P>rint"}}, false));
  EXPECT_EQ(Row(22), ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false));
  EXPECT_EQ(Row(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
}

TEST_F(ViewTest, AnEmptyPositionSaysSoAndGoesBackToTheMenu) {
  Select(4);
  Keys({"3", "z"});
  EXPECT_FALSE(Run());
  // Index 5 is the "z", read while the message is up; it only dismisses it, and the position stays
  // chosen.
  EXPECT_EQ(ShownRow(5, 22), MessageRow("There are no records for this position"));
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Second Base"}}));
  EXPECT_EQ(Row(4), ScreenRow({{16, " Press a Selection (1 - 7 ) or Press <ESC> to quit"}}));
}

TEST_F(ViewTest, OtherKeysGiveTheKeyMessage) {
  WritePosition(1, {Player("1")});
  Select(1);
  Keys({"3", "m", "z"});
  EXPECT_FALSE(Run());
  // The "m" at index 5 brings the message, which is on screen when "z" is read at 6.
  EXPECT_EQ(ShownRow(6, 22), MessageRow("Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>"));
}

// The totals are set by hand and never computed, so 1234 bases from 4 at bats is fine: the
// printout has to copy what is stored.
PlayerRecord Printed(const Bytes& game, const Bytes& name) {
  return Player(game, {{PlayerName, name}, {PositionPlayed, "Catcher"}, {GameAtBats, "4"},
                       {TotalAtBats, " 14"}, {TotalHits, " 5"}, {TotalWalks, " 3"}, {TotalErrors, " 1"},
                       {TotalBases, "1234"}, {SluggingPercent, " .64"}, {BattingAverage, " .35"}});
}

TEST_F(ViewTest, PPrintsTheRecordShownAndStaysOnIt) {
  // The second name is longer than its 25-character field. After the 19-character label it fills
  // the line to column 44, right up against the total at 45.
  const PlayerRecord a = Printed("1", "Ann"), b = Printed("2", "Bea Thoroughgood-Winchester");
  WritePosition(2, {a, b});
  Select(2);
  Keys({"3", keys::kPgDn, "p"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kRule + Bytes(13, ' ') +
                               " I N D I V I D U A L  G A M E  S T A T I S T I C S \r\n" + kRule +
                               PrintedBody(b) + kRule + "\r\n");
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Row(4), RecordLine(2, 2));
}

TEST_F(ViewTest, APrinterFaultIsReportedAndThePrintoutRetried) {
  const PlayerRecord a = Printed("1", "Ann");
  FailingPrinter failing(1, console::kDeviceFault);
  UsePrinter(failing);
  WritePosition(2, {a});
  Select(2);
  Keys({"3", "P", "z"});
  EXPECT_FALSE(Run());
  // The last key, "z", is read with the message up and sets off the retry; the printout then
  // arrives whole and only once.
  EXPECT_EQ(ShownRow(KeysRead() - 1, 22), MessageRow("Printer not on - turn it on and"));
  EXPECT_EQ(failing.bytes, kRule + Bytes(13, ' ') +
                               " I N D I V I D U A L  G A M E  S T A T I S T I C S \r\n" + kRule +
                               PrintedBody(a) + kRule + "\r\n");
}

class PrintAllTest : public PlayerTest {};

TEST_F(PrintAllTest, EveryPositionInTurnInKeyOrder) {
  const PlayerRecord c2 = Printed("2", "Cat"), c10 = Printed("10", "Cat"), s1 = Printed("1", "Sam");
  WritePosition(2, {c2, c10});
  WritePosition(6, {s1});
  Select(6);
  Keys({"4"});
  // This first run stops at the gate, just to check its screen; the pass itself runs after
  // Restart.
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("L I S T  S T A T S  O N  E A C H  G A M E  "), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{22, "Press <Enter> to PRINT all Game Stats"}}));
  EXPECT_EQ(Row(21), ScreenRow({{24, "Press <Esc> to return to Main Menu"}}, false));
  Restart();
  Select(6);
  Keys({"4", "x", keys::kEnter});
  // One poll for each of the three records, so that "k" is left to answer the closing prompt.
  Quiet(3);
  Keys({"k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kAllHeader + Block(c10) + Block(c2) + Block(s1));
  EXPECT_EQ(printer.jobs, 1);
  const std::size_t end = KeysRead() - 1;
  // The count is per position: the last record printed is the shortstop's only one, hence 1 of 1
  // and not 3 of 3.
  EXPECT_EQ(ShownRow(end, 10), ScreenRow({{26, "Printing Record number 1 of 1"}}));
  EXPECT_EQ(ShownRow(end, 16), ScreenRow({{27, "Press <Esc> to stop Printing"}}));
  EXPECT_EQ(ShownRow(end, 23), ScreenRow({{26, "Press any key to continue...."}}, false));
  // The pass opens positions that have no records too, and opening creates the file.
  for (int p = 1; p <= kPositionCount; ++p) EXPECT_TRUE(data.Exists(FileOf(p))) << p;
  // The position chosen is current and open again, as the menu names it.
  EXPECT_TRUE(con->files().IsOpen(6));
  EXPECT_FALSE(con->files().IsOpen(12));
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Short Stop"}}));
}

TEST_F(PrintAllTest, EscBetweenRecordsStopsAndLeavesNoPositionCurrentAsBefore) {
  const PlayerRecord c = Printed("1", "Cat"), t1 = Printed("1", "Tim"), t2 = Printed("2", "Tim");
  WritePosition(2, {c});
  WritePosition(5, {t1, t2});
  Keys({"4", keys::kEnter});
  // The catcher's record uses up the quiet poll, so Esc is read at the first of position 5, before
  // any of it is printed.
  Quiet(1);
  Keys({keys::kEsc, "k", "3"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kAllHeader + Block(c));
  // The last two keys are "k" and "3", so this is the index of "k", read at the stop's prompt.
  const std::size_t stopped = KeysRead() - 2;
  EXPECT_EQ(ShownRow(stopped, 16), ScreenRow({{25, "<Esc> Pressed...Printing stopped"}}));
  EXPECT_EQ(ShownRow(stopped, 23), ScreenRow({{27, "Press any key to continue..."}}, false));
  EXPECT_FALSE(con->files().IsOpen(5));
  // No file for position 6 shows that the pass opened nothing after the position it stopped in.
  EXPECT_FALSE(data.Exists(FileOf(6)));
  // No position was chosen, and none is after the printout: the view is refused.
  EXPECT_EQ(Row(22), MessageRow("Use choice #1 first to select a position"));
}

TEST_F(PrintAllTest, EscAtTheGatePrintsNothing) {
  Keys({"4", "a", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, "");
  // Nothing is opened until Enter is pressed at the gate, so even the first position's file is not
  // created.
  EXPECT_FALSE(data.Exists(FileOf(1)));
  EXPECT_NE(Row(2).find("B A S E B A L L / S O F T B A L L  M E N U"), Bytes::npos);
}

}  // namespace
