/*
 * Checks the browser over DralGame.DAT: paging in key order, the record display, marking for
 * deletion and printing one record. Each test writes its games, opens the browser from the menu
 * with "2" or "v" and compares screens, file bytes or printer bytes after Run. The screen recorded
 * at a key shows the effect of the key before it, so the first record appears at key 2, after the
 * welcome key and the menu choice. One number further than the last key typed gives the live
 * screen.
 */
#include <gtest/gtest.h>

#include "console/headless.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

class BrowseTest : public TeamTest {};

// Fits only games without a date: the right half ends at its label.
Bytes GameNumberRow(const Bytes& key) {
  return ScreenRow({{2, "     Game Number: " + key}, {40, "    Date of Game:"}});
}

// The position counts in key order, so it can differ from the record's place in the file.
Bytes StatusRow(int position, int count) {
  return ScreenRow({{7, "    Record Number: " + std::to_string(position) + " of " +
                            std::to_string(count)}});
}

TEST_F(BrowseTest, RecordsAreShownInTextOrderOfTheirKeysAndWrapAround) {
  WriteGames({Game("2"), Game("11"), Game("1"), Game("10")});
  // Four PgDn go through 1, 10, 11 and 2 and wrap to 1 again; the first PgUp wraps back to 2 and
  // the second reaches 11. The seventh screen is the live one, as no key follows it.
  Keys({"2", keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgUp, keys::kPgUp});
  EXPECT_FALSE(Run());
  const struct {
    int position;
    const char* key;
  } shown[] = {{1, "1"}, {2, "10"}, {3, "11"}, {4, "2"}, {1, "1"}, {4, "2"}, {3, "11"}};
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    EXPECT_EQ(ShownRow(2 + i, 5), GameNumberRow(shown[i].key)) << i;
    EXPECT_EQ(ShownRow(2 + i, 4), StatusRow(shown[i].position, 4)) << i;
  }
}

TEST_F(BrowseTest, OneRecordWrapsOntoItself) {
  WriteGames({Game("7")});
  Keys({"v", keys::kPgDn, keys::kPgUp});
  EXPECT_FALSE(Run());
  for (std::size_t k = 2; k <= 4; ++k) EXPECT_EQ(ShownRow(k, 4), StatusRow(1, 1));
}

TEST_F(BrowseTest, TheRecordDisplay) {
  // The opponent's name is exactly twenty characters, the full width of its field, so a display
  // that cut it short would show.
  WriteGames({Game("12", {{GameDate, "07-04-26"}, {OpponentName, "Tigers of the North!"},
                          {OurScore, "5"}, {TheirScore, "3"}, {InningsPlayed, "9"},
                          {AtBats, "30"}, {Doubles, "2"}, {Triples, "1"}, {HomeRuns, "0"},
                          {Hits, "9"}, {RunsBattedIn, "4"}, {Walks, "3"}, {Errors, "1"},
                          {PassedBalls, "2"}, {HitsGivenUp, "6"}, {EarnedRunsOpp, "2"},
                          {WildPitches, "1"}, {NextGameDate, "07-11-26"}, {NextOpponent, "Bears"}},
                    '*')});
  Keys({"2"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("    V I E W   G A M E  S T A T I S T I C S   "), Bytes::npos);
  const Bytes expected[] = {
      StatusRow(1, 1),
      ScreenRow({{2, "     Game Number: 12"}, {40, "    Date of Game: 07-04-26"}}),
      ScreenRow({{2, "   Opponent Name: Tigers of the North!"}, {40, "       Our Score: 5"}}),
      ScreenRow({{2, "     Their Score: 3"}, {40, "  Innings Played: 9"}}),
      ScreenRow({{2, "    Game at bats: 30"}, {40, "         Doubles: 2"}}),
      ScreenRow({{2, "         Triples: 1"}, {40, "        HomeRuns: 0"}}),
      ScreenRow({{2, "      Hits by us: 9"}, {40, "  Runs Batted In: 4"}}),
      ScreenRow({{2, "           Walks: 3"}, {40, "     Game Errors: 1"}}),
      ScreenRow({{2, "    Passed Balls: 2"}, {40, "   Hits Given Up: 6"}}),
      ScreenRow({{2, " Opp Earned Runs: 2"}, {40, "    Wild Pitches: 1"}}),
      ScreenRow({{2, "  Date Next Game: 07-11-26"}, {40, "   Next Opponent: Bears"}}),
  };
  for (int r = 4; r <= 14; ++r) EXPECT_EQ(Row(r), expected[r - 4]) << r;
  EXPECT_EQ(Row(19), ScreenRow({{20, ">>> This Record is Marked for Deletion <<<"}}));
  // Rows 21 to 23 lie below the frame and are compared without its sides, unlike row 19 above.
  EXPECT_EQ(Row(21), ScreenRow({{25, "  <P>rint    <M>ark    <U>nmark "}}, false));
  EXPECT_EQ(Row(22), ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false));
  EXPECT_EQ(Row(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
}

// Records in file order 1, 3, 2; in key order positions 1, 2, 3 are records 1, 3, 2.
TEST_F(BrowseTest, MarkAndUnmarkRewriteOnlyTheRecordShown) {
  GameRecord one = Game("1"), three = Game("3", {}, '*'), two = Game("2");
  // Text in the reserved bytes, just before the mark at 129, shows that rewriting a record keeps
  // bytes the browser does not display.
  three.bytes.replace(121, 8, "KEEPME!!");
  // In the first case PgDn goes from game "1" to game "2", the third record in the file, so M sets
  // the third mark. In the second, PgUp wraps from "1" to "3", the second record, and "u" clears
  // the mark it started with.
  const struct {
    std::vector<Bytes> keys;
    char marks[3];  // byte 129 of records 1, 2, 3 afterwards
  } cases[] = {
      {{keys::kPgDn, "M"}, {' ', '*', '*'}},
      {{keys::kPgUp, "u"}, {' ', ' ', ' '}},
      {{"M", keys::kPgDn, keys::kPgUp}, {'*', '*', ' '}},
      {{keys::kPgUp, "U", "M"}, {' ', '*', ' '}},
      {{"E", "M", "F", "U"}, {' ', '*', ' '}},  // keys that dismiss a message are not acted on
  };
  for (const auto& c : cases) {
    Restart();
    WriteGames({one, three, two});
    Keys({"2"});
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    EXPECT_FALSE(Run());
    // Copies in file order, so r2 is game "3" and r3 is game "2". Only byte 129 is changed in
    // them, so the comparison also catches a write to the wrong record or to other bytes.
    GameRecord r1 = one, r2 = three, r3 = two;
    r1.bytes[129] = c.marks[0];
    r2.bytes[129] = c.marks[1];
    r3.bytes[129] = c.marks[2];
    EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({r1, r2, r3})) << c.keys.size();
  }
}

TEST_F(BrowseTest, TheMarkLineFollowsTheMark) {
  WriteGames({Game("1"), Game("2")});
  Keys({"2", "M", keys::kPgDn, keys::kPgUp, "U", "Q"});
  EXPECT_FALSE(Run());
  const Bytes marked = ScreenRow({{20, ">>> This Record is Marked for Deletion <<<"}});
  // M is key 2, so its effect is first seen on the screen recorded at key 3. An unmarked record
  // leaves just the frame's sides on row 19.
  EXPECT_EQ(ShownRow(3, 19), marked);             // after M
  EXPECT_EQ(ShownRow(4, 19), ScreenRow({}));      // record 2
  EXPECT_EQ(ShownRow(5, 19), marked);             // back on record 1
  EXPECT_EQ(ShownRow(6, 19), ScreenRow({}));      // unmarked at once
  // Q is no command of the browser and brings up the list of those that are. It was the last key,
  // so this is the live screen.
  EXPECT_EQ(ShownRow(7, 22), MessageRow("Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>"));
}

// PgDn moves to the second position, yet the first record in the file with key "5" is shown again,
// and M marks that one. Paging by key does not reach the second record.
TEST_F(BrowseTest, TwoRecordsWithOneKeyShowAndMarkTheSameRecord) {
  const GameRecord first = Game("5", {{OpponentName, "First"}});
  const GameRecord second = Game("5", {{OpponentName, "Second"}});
  WriteGames({first, second});
  Keys({"2", keys::kPgDn, "M"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 6).find("First") != Bytes::npos, true);
  EXPECT_EQ(ShownRow(3, 6).find("First") != Bytes::npos, true);
  GameRecord marked = first;
  marked.bytes[129] = '*';
  EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({marked, second}));
}

TEST_F(BrowseTest, EscReturnsToTheMenuAndTheBufferKeepsTheRecordShown) {
  WriteGames({Game("1"), Game("2")});
  Keys({"2", keys::kEsc});
  EXPECT_FALSE(Run());
  // The menu's count stands on the same row as the browser's status line, so this also shows that
  // the browser's screen is gone.
  EXPECT_EQ(Row(4), ScreenRow({{19, "There are 2 records in the DralGame.DAT file"}}));
}

// Has all twenty fields filled, so a field missing from the printout or out of place shows up in
// the comparison.
const GameRecord kPrinted =
    Game("12", {{GameDate, "07-04-26"}, {OpponentName, "Tigers"}, {OurScore, "5"},
                {TheirScore, "3"}, {InningsPlayed, "9"}, {AtBats, "30"}, {Doubles, "2"},
                {Triples, "1"}, {HomeRuns, "0"}, {Hits, "9"}, {RunsBattedIn, "4"},
                {Walks, "3"}, {Errors, "1"}, {PassedBalls, "2"}, {HitsGivenUp, "6"},
                {EarnedRunsOpp, "2"}, {WildPitches, "1"}, {NextGameDate, "07-11-26"},
                {NextOpponent, "Bears"}});

TEST_F(BrowseTest, PrintingTheShownRecord) {
  WriteGames({Game("1"), kPrinted});
  // Game "1" comes first, so PgDn is needed to reach "12"; printing must take the record shown,
  // not the first one.
  Keys({"2", keys::kPgDn, "p"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, SingleRecordPrintout(kPrinted));
  EXPECT_EQ(printer.jobs, 1);
  // While printing, then the same record shown again.
  EXPECT_EQ(con->screen().RowText(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
  EXPECT_EQ(Row(4), StatusRow(2, 2));
  EXPECT_EQ(Row(5).find("12") != Bytes::npos, true);
}

TEST_F(BrowseTest, APrinterFaultShowsItsMessageAndRetriesTheLineWhole) {
  const struct {
    int failingSend;
    int stillOff;  // further sends that fail while the printer stays off
  } cases[] = {{1, 0}, {12, 0}, {22, 1}, {24, 2}};
  for (const auto& c : cases) {
    FailingPrinter failing(c.failingSend, console::kDeviceFault, c.stillOff);
    // Restart builds the console on the ordinary printer, so UsePrinter has to come after it.
    Restart();
    UsePrinter(failing);
    WriteGames({kPrinted});
    Keys({"2", "P"});
    // One key for the first refusal and one for each further send refused. With a stillOff of 2
    // that makes three messages, on the screens recorded at keys 3, 4 and 5.
    for (int i = 0; i <= c.stillOff; ++i) Keys({"k"});
    EXPECT_FALSE(Run());
    // The printer keeps the lines it took before the fault, so equal bytes mean that the retry
    // neither repeats one of them nor drops the line that failed.
    EXPECT_EQ(failing.bytes, SingleRecordPrintout(kPrinted)) << c.failingSend;
    EXPECT_EQ(failing.jobs, 1);
    for (int i = 0; i <= c.stillOff; ++i)
      EXPECT_EQ(ShownRow(3 + static_cast<std::size_t>(i), 22),
                MessageRow("Printer not on - turn it on and"))
          << c.failingSend;
    EXPECT_EQ(ShownRow(3, 23).find(" Press any key to continue ") != Bytes::npos, true);
  }
}

TEST_F(BrowseTest, OutOfPaperIsRetriedToo) {
  // Four lines are taken and the fifth is refused once, so a single key is enough to go on. The
  // message differs from the one for a printer that is off, but the printout must be just as
  // complete.
  FailingPrinter failing(5, console::kOutOfPaper);
  UsePrinter(failing);
  WriteGames({kPrinted});
  Keys({"2", "P", "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(3, 22), MessageRow("Printer is out of paper - add paper and"));
  EXPECT_EQ(failing.bytes, SingleRecordPrintout(kPrinted));
}

}  // namespace
