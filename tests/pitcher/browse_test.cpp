/*
 * Drives the program with scripted keys through selecting a pitcher, opening menu item 4 and
 * paging through the stored games, then checks the screens and the printed bytes. Keys are queued
 * before Run, which returns false when the script is used up and the program still waits for a
 * key. Row and Screen read that last screen, while ShownRow and screenAtKey read the screen as it
 * stood when a given key was awaited. Those indexes start at 0 with the welcome panel's key, so
 * every key added to a script's beginning shifts them.
 */
#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

class BrowseTest : public PitcherTest {
 protected:
  // Entered in the order 2, 11, 1, 10; each name says which.
  void WriteFour() {
    // Text order puts these at positions 1, 10, 11, 2, so the browse starts with the record
    // entered third.
    WritePitcher(3, {Game("2", 1), Game("11", 2), Game("1", 3), Game("10", 4)});
    Select("3");
    // The 4 opens the start screen and Enter leaves it for position 1; one test removes this last
    // Enter, so it must stay the final key.
    Keys({"4", keys::kEnter});
  }
  // Gives the figures values that differ within a record, so a figure shown beside the wrong label
  // is noticed. Entry 3 gets 13 hits and the totals " 30", " 63" and "103". The entry number must
  // stay one digit, or these totals outgrow their three characters.
  static PitcherGameRecord Game(const Bytes& number, int entered) {
    const Bytes n = std::to_string(entered);
    return Pitching(number, {{PitcherName, "Entered " + n}, {GameAppearance, "1"}, {InningsPitched, n},
                             {HitsGivenUp, "1" + n}, {ExtraBaseHits, "2"}, {Walks, "3"}, {EarnedRuns, "4"},
                             {WildPitches, "5"}, {TotalInnings, " " + n + "0"}, {TotalHits, " 6" + n},
                             {TotalWalks, " 7"}, {TotalExtraBaseHits, " 8"}, {TotalWildPitches, " 9"},
                             {TotalEarnedRuns, "10" + n}});
  }
};

// Returns the three characters after the 13-character label, blanks included, which is why callers
// compare with "1  " and not "1".
Bytes GameShown(const Bytes& screen) {
  const std::size_t at = screen.find("Game Number: ");
  return screen.substr(at + 13, 3);
}

TEST_F(BrowseTest, TheRecordScreen) {
  WriteFour();
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("    V I E W   P I T C H I N G   S T A T S  "), Bytes::npos);
  // What the entry labels left of the next-game hint stands before the record line.
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next    Record Number: 1 of 4"}}));
  // Position 1 holds game 1, entered third, so these are the values of Game("1", 3); rows 5 to 13
  // match the entries in order.
  const std::vector<Bytes> expected = {
      ScreenRow({{10, "     Game Number: 1"}}),
      ScreenRow({{10, "  Pitcher's name: Entered 3"}}),
      ScreenRow({{10, " Game Appearance: 1"}, {45, "          Total Innings:  30"}}),
      ScreenRow({{10, " Innings Pitched: 3"}, {45, "            Total Hits :  63"}}),
      ScreenRow({{10, "            Hits: 13"}, {45, "           Total Walks :  7"}}),
      ScreenRow({{10, " Extra Base Hits: 2"}, {45, " Total Extra Base Hits :  8"}}),
      ScreenRow({{10, "           Walks: 3"}, {45, "    Total Wild Pitches :  9"}}),
      ScreenRow({{10, "     Earned Runs: 4"}, {45, "     Total Earned Runs : 103"}}),
      ScreenRow({{10, "    Wild Pitches: 5"}}),
  };
  for (int r = 5; r <= 13; ++r) EXPECT_EQ(Row(r), expected[r - 5]) << r;
  EXPECT_EQ(Row(21), ScreenRow({{34, "    <P>rint   "}}, false));
  EXPECT_EQ(Row(22), ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false));
  EXPECT_EQ(Row(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
}

TEST_F(BrowseTest, RecordsComeInTextOrderAndWrapBothWays) {
  WriteFour();
  Keys({keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgUp, keys::kPgUp, keys::kEsc});
  EXPECT_FALSE(Run());
  // Keys 0 to 5 are the welcome key, 2, 3, Enter, 4 and Enter. The fourth PgDn wraps from position
  // 4 to 1, and the first PgUp wraps back to 4.
  const std::size_t first = 6;  // waiting on position 1
  const struct {
    const char* game;
    const char* line;
  } shown[] = {{"1  ", "1 of 4"}, {"10 ", "2 of 4"}, {"11 ", "3 of 4"}, {"2  ", "4 of 4"},
               {"1  ", "1 of 4"}, {"2  ", "4 of 4"}, {"11 ", "3 of 4"}};
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    EXPECT_EQ(GameShown(backend.screenAtKey.at(first + i)), shown[i].game) << i;
    EXPECT_NE(ShownRow(first + i, 4).find(Bytes("Record Number: ") + shown[i].line), Bytes::npos) << i;
  }
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);  // Esc went back to the menu
}

TEST_F(BrowseTest, PPrintsTheRecordShownAndChangesTheTitle) {
  WriteFour();
  Keys({keys::kPgDn, "p"});
  EXPECT_FALSE(Run());
  const PitcherGameRecord ten = Game("10", 4);
  // The single sheet has no game number line, unlike the blocks of the print-all, so the name
  // "Entered 4" is what shows that the second record was printed.
  EXPECT_EQ(printer.bytes, "\r\n\r\n\r\n" + kRule + Bytes(12, ' ') +
                               " P R I N T I N G  P I T C H E R  S T A T I S T I C S \r\n" + kRule +
                               NameLine(ten) + FigureLines(ten) + kRule + "\r\n");
  EXPECT_EQ(printer.jobs, 1);
  // After P the title has two blanks between its words where the first display has three, so this
  // row cannot share the check of the opening screen.
  EXPECT_EQ(Row(2), ScreenRow({{6, "07/04/26"}, {18, "\xBA"}, {22, " V I E W  P I T C H I N G  S T A T S  "},
                               {63, "\xBA"}, {68, "10:30:00"}}));
  EXPECT_EQ(GameShown(Screen()), "10 ");  // the position stays
}

TEST_F(BrowseTest, PrinterFaultsAreReportedAndThePrintoutRetriedWhole) {
  const struct {
    int error;
    const char* message;
  } cases[] = {{console::kDeviceFault, "Printer not on - turn it on and"},
               {console::kOutOfPaper, "Printer is out of paper - add paper and"}};
  for (const auto& c : cases) {
    // A new printer for each fault keeps the captured bytes of one case out of the next.
    FailingPrinter failing(1, c.error);
    Restart();
    UsePrinter(failing);
    WriteFour();
    // P starts the printout and k answers the fault message, after which the sheet is sent again.
    Keys({"P", "k"});
    EXPECT_FALSE(Run());
    EXPECT_NE(FirstShown(c.message), -1) << c.message;
    const PitcherGameRecord one = Game("1", 3);
    // Comparing all the bytes proves that exactly one full sheet arrived, with no partial copy
    // before it.
    EXPECT_EQ(failing.bytes, "\r\n\r\n\r\n" + kRule + Bytes(12, ' ') +
                                 " P R I N T I N G  P I T C H E R  S T A T I S T I C S \r\n" + kRule +
                                 NameLine(one) + FigureLines(one) + kRule + "\r\n")
        << c.message;
    EXPECT_EQ(GameShown(Screen()), "1  ");
  }
}

TEST_F(BrowseTest, TheStartScreenWaitsForEnterOrEsc) {
  WriteFour();
  script.pop_back();  // no Enter
  Keys({"x", keys::kPgDn, keys::kEsc});
  EXPECT_FALSE(Run());
  // With the Enter gone, keys 0 to 4 lead here and x is key 5; the screens at keys 6 and 7 show
  // what x and PgDn did.
  const std::size_t waiting = 5;
  EXPECT_EQ(ShownRow(waiting, 4), ScreenRow({{26, "Press <Enter> to view a record"}}));
  EXPECT_EQ(ShownRow(waiting, 5), ScreenRow({{24, "Press <Esc> to return to Main Menu"}}));
  EXPECT_EQ(ShownRow(waiting + 1, 4), ShownRow(waiting, 4));  // x and PgDn are ignored
  EXPECT_EQ(ShownRow(waiting + 2, 4), ShownRow(waiting, 4));
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
}

TEST_F(BrowseTest, OtherKeysAreAnsweredAndLeaveThePosition) {
  WriteFour();
  Keys({keys::kPgDn, "E", "z"});
  EXPECT_FALSE(Run());
  // PgDn is key 6 and E key 7, so the reply to E is on the screen where z is read as key 8.
  EXPECT_EQ(ShownRow(8, 22), MessageRow("Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>"));
  EXPECT_EQ(GameShown(Screen()), "10 ");
  EXPECT_EQ(printer.bytes, "");
}

TEST_F(BrowseTest, AnEmptyFileIsToldAndNothingIsLookedUp) {
  Select("6");
  Keys({"4", keys::kEnter, "x"});
  EXPECT_FALSE(Run());
  // The last key typed is x, so this is the screen it answered; the main menu follows it.
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow("There are no records for this pitcher"));
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  EXPECT_EQ(ReadPitcher(6), "");
}

TEST_F(BrowseTest, TwoRecordsWithOneGameNumberShowTheSameRecord) {
  WritePitcher(1, {Game("5", 1), Game("5", 2)});
  Select("1");
  Keys({"4", keys::kEnter, keys::kPgDn});
  EXPECT_FALSE(Run());
  // Row 6 carries the "Entered" name, the one value that tells these two records apart. The test
  // does not fix which of them is shown, just that both positions show the same one while the
  // record number still advances.
  EXPECT_EQ(ShownRow(6, 6), ShownRow(7, 6));
  EXPECT_NE(ShownRow(7, 4).find("Record Number: 2 of 2"), Bytes::npos);
}

}  // namespace
