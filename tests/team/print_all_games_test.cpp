/*
 * Drives DralGame's print-all choice from the menu and compares the captured printout with one
 * built from the fixture's header and blocks. Keys() queues what is typed and Run() plays it after
 * one key for the welcome screen. ShownRow(n, row) gives a row as it stood when key n was read: 0
 * is the welcome screen, 1 the menu, 2 the print-all start screen. Row() gives the screen as the
 * run left it.
 */
#include <gtest/gtest.h>

#include "console/headless.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

class PrintAllTest : public TeamTest {};

const Bytes& kHeader = kPrintAllHeader;
Bytes Block(const GameRecord& r) { return PrintAllBlock(r); }

// The key is also our score, and its first character ends the day: "2" gives 06-02-26, while "1",
// "10" and "11" all give 06-01-26 and differ by score and opponent.
GameRecord Played(const Bytes& key, const Bytes& opponent) {
  return Game(key, {{GameDate, "06-0" + key.substr(0, 1) + "-26"}, {OpponentName, opponent},
                    {OurScore, key}, {RunsBattedIn, "77"}, {PassedBalls, "88"},
                    {NextOpponent, "Next " + opponent}});
}

TEST_F(PrintAllTest, EveryRecordIsPrintedInTextOrderOfTheKeys) {
  const GameRecord two = Played("2", "Owls"), eleven = Played("11", "Hawks"),
                   one = Played("1", "Bears"), ten = Played("10", "Cubs");
  // The file order is neither text nor number order. Sorted as text the keys run 1, 10, 11, 2;
  // sorted as numbers, 2 would come second.
  WriteGames({two, eleven, one, ten});
  Keys({"3", keys::kEnter});
  EXPECT_FALSE(Run());  // left waiting after the last record
  EXPECT_EQ(printer.bytes, kHeader + Block(one) + Block(ten) + Block(eleven) + Block(two));
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 4 of 4"}}));
  EXPECT_EQ(Row(16), ScreenRow({{27, "Press <Esc> to stop printing"}}));
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
}

TEST_F(PrintAllTest, TheStartScreenWaitsForEnterOrEsc) {
  WriteGames({Played("1", "Bears")});
  Keys({"3", "x", keys::kPgDn, keys::kEsc});
  EXPECT_FALSE(Run());
  const std::size_t waiting = 2;
  EXPECT_NE(ShownRow(waiting, 2).find("L I S T  S T A T S  O N  E A C H  G A M E  "), Bytes::npos);
  EXPECT_EQ(ShownRow(waiting, 4), ScreenRow({{22, "Press <Enter> to print all Game Stats"}}));
  // Written over the bottom edge of the frame.
  EXPECT_NE(ShownRow(waiting, 20).find("Press <Esc> to return to Main Menu"), Bytes::npos);
  EXPECT_EQ(printer.bytes, "");
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), Bytes::npos);
}

TEST_F(PrintAllTest, WithNoRecordsOnlyTheHeaderIsPrinted) {
  Keys({"L", keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(printer.bytes, kHeader);
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
}

TEST_F(PrintAllTest, EscBetweenRecordsStopsBeforeTheNextBlock) {
  const GameRecord a = Played("1", "Bears"), b = Played("2", "Cubs"), c = Played("3", "Owls");
  // One key is read before each block. With "a" then Esc, "a" is used up before the first record
  // and Esc is met before the second, so only Block(a) follows the header.
  const struct {
    std::vector<Bytes> polled;  // the keys read between records, the last one Esc
    Bytes printed;
  } cases[] = {
      {{keys::kEsc}, kHeader},
      {{"a", keys::kEsc}, kHeader + Block(a)},
      {{"a", "b", keys::kEsc}, kHeader + Block(a) + Block(b)},
  };
  for (const auto& t : cases) {
    Restart();
    // Without a new capture, the bytes and the job count would carry over from the case before.
    printer = console::CapturedPrinter{};
    WriteGames({a, b, c});
    Keys({"3", keys::kEnter});
    script.insert(script.end(), t.polled.begin(), t.polled.end());
    Keys({"k"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(printer.bytes, t.printed) << t.polled.size();
    EXPECT_EQ(printer.jobs, 1);
    // The last key, "k", answers the stop message, so its index gives the screen just before the
    // menu returns.
    const std::size_t stopped = KeysTyped() - 1;
    EXPECT_EQ(ShownRow(stopped, 16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
    EXPECT_EQ(ShownRow(stopped, 23), ScreenRow({{27, "Press any key to continue..."}}, false));
    EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), Bytes::npos);
  }
}

TEST_F(PrintAllTest, TwoRecordsWithOneKeyPrintTheSameRecordTwice) {
  const GameRecord first = Played("5", "First"), second = Played("5", "Second");
  WriteGames({first, second});
  Keys({"3", keys::kEnter});
  EXPECT_FALSE(Run());
  // Both index entries lead to the record stored first, so Second is never printed.
  EXPECT_EQ(printer.bytes, kHeader + Block(first) + Block(first));
}

TEST_F(PrintAllTest, APrinterFaultIsRetriedAndItsDismissingKeyDoesNotStop) {
  const GameRecord a = Played("1", "Bears"), b = Played("2", "Cubs"), c = Played("3", "Owls");
  // Three header lines, then 21 per block: line 30 is inside the second block. The printer
  // takes 29 lines, fails, and on the key takes the rest.
  FailingPrinter failing(30, console::kDeviceFault);
  UsePrinter(failing);
  WriteGames({a, b, c});
  Keys({"3", keys::kEnter});
  // RunProgram is called directly below, so the welcome key is typed here. The order matters: the
  // pauses must follow Enter, or "s" would be used up between records before the printer fails.
  backend.Type("x");
  for (const Bytes& k : script) backend.Type(k);
  script.clear();
  backend.Pause(1);  // nothing waiting when the three records are polled
  backend.Pause(1);
  backend.Pause(1);
  backend.Type("s");  // any key but Esc: the printer is on again
  EXPECT_FALSE(RunProgram(team::RunDralGame));
  EXPECT_EQ(failing.bytes, kHeader + Block(a) + Block(b) + Block(c));
  EXPECT_EQ(failing.jobs, 1);
  EXPECT_NE(backend.screenAtKey.back().find("Printer not on - turn it on and"), Bytes::npos);
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
}

}  // namespace
