/*
 * Plays scripted keys through the program's menu and checks what printing all pitchers' games
 * sends to a captured printer and leaves on the screen. A test writes the record files, queues the
 * keys and then calls Run, which plays the queue and returns false when the program is still
 * waiting for input at its end. Results are read after that, from the printer, the files and the
 * screens kept for the keys read.
 */
#include <gtest/gtest.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

class PrintAllTest : public PitcherTest {
 protected:
  // Item 5, Enter, and nothing waiting at each of the records' polls.
  void PrintAll(int records) {
    Keys({"5", keys::kEnter});
    for (int i = 0; i < records; ++i) Keys({kPause});
  }
};

PitcherGameRecord Played(const Bytes& game, const Bytes& name, const Bytes& total) {
  return Pitching(game, {{PitcherName, name}, {GameAppearance, "1"}, {InningsPitched, "5"},
                         {HitsGivenUp, "4"}, {EarnedRuns, "2"}, {TotalInnings, total},
                         {TotalHits, " 4"}, {TotalEarnedRuns, "105"}});
}

TEST_F(PrintAllTest, EveryPitcherInTurnEachInGameNumberOrder) {
  const PitcherGameRecord a2 = Played("2", "Ann", " 5"), a10 = Played("10", "Ann", " 10"),
                          a1 = Played("1", "Ann", " 15"), c7 = Played("7", "Cy", " 5");
  // Stored as 2, 10, 1 but expected in print as 1, 10, 2: game numbers are compared as text, so
  // "10" sorts before "2".
  WritePitcher(1, {a2, a10, a1});
  WritePitcher(3, {c7});
  data.Write("Pitcher2.Ran", "");
  Select("2");
  // Three records for pitcher 1, none for pitcher 2 and one for pitcher 3 make four polls. With
  // one pause too few, the k below would be taken by a poll between records.
  PrintAll(4);
  Keys({"k"});  // "Press any key to continue...."
  AddGame({"9", "Fay", "", "3", "", "", "", "", ""});  // no pitcher selected in between
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kAllHeader + Block(a1) + Block(a10) + Block(a2) + Block(c7));
  EXPECT_EQ(printer.jobs, 1);
  // Print all opens the six files in turn, and opening a missing one creates it.
  for (int p = 1; p <= 6; ++p) EXPECT_TRUE(data.Exists(PitcherFileName(p))) << p;
  // Pitcher 2 is selected again: the add goes to its file, and to no other.
  EXPECT_EQ(ReadPitcher(6), "");
  EXPECT_EQ(ReadPitcher(2), PitcherFile({Pitching("9", {{PitcherName, "Fay"}, {InningsPitched, "3"},
                                                         {TotalInnings, " 3"}, {TotalHits, " 0"},
                                                         {TotalWalks, " 0"}, {TotalExtraBaseHits, " 0"},
                                                         {TotalWildPitches, " 0"}, {TotalEarnedRuns, " 0"}})}));
  // Sorting for the printout leaves the file itself in the order the games were entered.
  EXPECT_EQ(ReadPitcher(1), PitcherFile({a2, a10, a1}));
}

TEST_F(PrintAllTest, ProgressAndTheEndOfTheRun) {
  WritePitcher(4, {Played("1", "Di", " 5"), Played("2", "Di", " 9"), Played("3", "Di", "12")});
  PrintAll(3);
  EXPECT_FALSE(Run());  // left waiting after the last record
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 3 of 3"}}));
  EXPECT_EQ(Row(16), ScreenRow({{27, "Press <Esc> to stop Printing"}}));
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
}

TEST_F(PrintAllTest, TheStartScreenWaitsForEnterOrEsc) {
  WritePitcher(1, {Played("1", "Ann", " 5")});
  Keys({"5", "x", keys::kPgDn, keys::kEsc});
  EXPECT_FALSE(Run());
  // Screens count from 0 by the key read on them: the welcome screen's key is 0, the 5 is 1, so
  // the x is read on screen 2.
  const std::size_t waiting = 2;
  EXPECT_NE(ShownRow(waiting, 2).find("L I S T  S T A T S  O N  E A C H  G A M E  "), Bytes::npos);
  EXPECT_EQ(ShownRow(waiting, 4), ScreenRow({{22, "Press <Enter> to Print all Game Stats"}}));
  EXPECT_EQ(ShownRow(waiting, 21), ScreenRow({{24, "Press <Esc> to return to Main Menu"}}, false));
  EXPECT_EQ(printer.bytes, "");
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  EXPECT_FALSE(data.Exists("Pitcher2.Ran"));  // nothing was opened
}

TEST_F(PrintAllTest, WithNoRecordsOnlyTheHeaderIsPrinted) {
  PrintAll(0);
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kAllHeader);
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(ReadPitcher(p), "") << p;
}

TEST_F(PrintAllTest, EscBetweenRecordsStopsBeforeTheNextBlock) {
  const PitcherGameRecord a = Played("1", "Ann", " 5"), b = Played("2", "Ann", " 9"),
                          c = Played("1", "Bo", " 5");
  const struct {
    std::vector<Bytes> polled;  // the keys read between records, the last one Esc
    Bytes printed;
    int stoppedIn;  // the pitcher being printed at the stop
  } cases[] = {
      {{keys::kEsc}, kAllHeader, 1},
      {{"a", keys::kEsc}, kAllHeader + Block(a), 1},
      {{"a", "b", keys::kEsc}, kAllHeader + Block(a) + Block(b), 2},
  };
  for (const auto& t : cases) {
    Restart();
    printer = console::CapturedPrinter{};
    for (int p = 1; p <= 6; ++p) std::remove(data.File(PitcherFileName(p)).c_str());
    WritePitcher(1, {a, b});
    WritePitcher(2, {c});
    Keys({"5", keys::kEnter});
    script.insert(script.end(), t.polled.begin(), t.polled.end());
    Keys({"k"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(printer.bytes, t.printed) << t.polled.size();
    // The k is the last key read, on the stop message. In the first case the keys are welcome, 5,
    // Enter, Esc and k, so that is screen 4.
    const std::size_t stopped = KeysTyped() - 1;
    EXPECT_EQ(ShownRow(stopped, 16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
    EXPECT_EQ(ShownRow(stopped, 23), ScreenRow({{27, "Press any key to continue..."}}, false));
    EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
    // None was selected before, and none is now; the later files were never opened.
    EXPECT_FALSE(con->files().IsOpen(t.stoppedIn));
    EXPECT_FALSE(data.Exists("Pitcher3.Ran"));
  }
}

}  // namespace
