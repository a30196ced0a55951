// Printing with a printer slower than the program: print-all waits on it record by record with
// the screen alive and stops after the record it is taking on Esc; one record or the totals are
// waited on with the clock going.
#include <gtest/gtest.h>

#include <cstdio>

#include "console/headless.h"
#include "console/printer_command.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

const Bytes& kHeader = kPrintAllHeader;
Bytes Block(const GameRecord& r) { return PrintAllBlock(r); }

// The record row 10 names, 0 when it names none.
int ProgressRecord(const Bytes& row) {
  int record = 0, count = 0;
  const std::size_t at = row.find("Printing Record number");
  if (at == Bytes::npos || std::sscanf(row.c_str() + at, "Printing Record number %d of %d", &record, &count) != 2)
    return 0;
  return record;
}

// About 1,000 bytes a game record: the printer takes one in about half a second.
class SlowPrinterTest : public TeamTest {
 protected:
  SlowPrinterTest() : slow(backend, 2000) { UsePrinter(slow); }
  console::SlowPrinter slow;
};

TEST_F(SlowPrinterTest, EscWhileTheSlowPrinterTakesARecordStopsAfterThatRecord) {
  std::vector<GameRecord> games;
  for (int n = 1; n <= 8; ++n)
    games.push_back(Game(std::to_string(n), {{OpponentName, "Team " + std::to_string(n)}, {OurScore, "3"}}));
  WriteGames(games);
  Keys({"3", keys::kEnter});
  for (int i = 0; i < 30; ++i) Keys({testing_support::kNoKey});
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());  // left waiting at the stop
  const std::size_t escAt = KeysTyped() - 1 - 30;  // the no-key reads are not keys
  const int record = ProgressRecord(ShownRow(escAt, 10));
  // The Esc was read while the printer took the third game, the fourth already formed: the
  // printer gets the games up to the third, and no more.
  ASSERT_EQ(record, 3) << ShownRow(escAt, 10);
  EXPECT_EQ(slow.bytes, kHeader + Block(games[0]) + Block(games[1]) + Block(games[2]));
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 3 of 8"}}));
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
  EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
}

// One record (the browser's P) and the totals (the totals screen's P): the printer is waited on
// with the clock going; a key pressed meanwhile is read and does nothing; the printout is the
// one a fast printer gets.
TEST_F(SlowPrinterTest, OneRecordAndTheTotalsAreWaitedOnWithTheClockGoing) {
  const struct {
    const char* what;
    const char* choice;
  } cases[] = {{"one record", "2"}, {"the totals", "4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();  // over the fast printer first
    WriteGames({Game("1", {{OpponentName, "Bears"}})});
    WriteTotals(kZeroTotalsLine);
    Keys({c.choice, "P"});
    EXPECT_FALSE(Run());
    const Bytes fast = printer.bytes;
    ASSERT_FALSE(fast.empty());
    printer = console::CapturedPrinter{};

    Restart();
    console::SlowPrinter slowOne(backend, 200);  // some eight seconds for the printout
    UsePrinter(slowOne);
    Keys({c.choice, "P"});
    for (int i = 0; i < 20; ++i) Keys({testing_support::kNoKey});
    Keys({"x"});  // while the printer takes the printout
    EXPECT_FALSE(Run());  // left waiting on the screen the printout was made from
    EXPECT_EQ(slowOne.bytes, fast);
    EXPECT_EQ(slowOne.jobs, 1);
    const std::size_t atP = 2, atX = 3;
    EXPECT_NE(ShownRow(atX, 2), ShownRow(atP, 2));  // the clock went on
    EXPECT_EQ(Screen().find("Press any key to continue"), Bytes::npos);  // x was no answer
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

// A printer command that goes on printing after it has read the printout: its end is waited
// for with the screen alive, and a key pressed meanwhile is no answer to the totals screen.
TEST_F(TeamTest, AKeyPressedWhileThePrinterCommandFinishesIsNoAnswer) {
  testing_support::TempFolder spool;
  console::CommandPrinter command("cat > " + spool.File("job") + "; sleep 0.5");
  UsePrinter(command);
  WriteGames({Game("1")});
  WriteTotals(kZeroTotalsLine);
  Keys({"4", "P", "x"});
  EXPECT_FALSE(Run());  // left waiting on the totals screen
  EXPECT_NE(spool.Read("job").find("PRINTING TOTALS THROUGH THE LAST GAME PLAYED"), Bytes::npos);
  EXPECT_EQ(Screen().find("Press any key to continue"), Bytes::npos);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

}  // namespace
