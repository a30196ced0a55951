// A printer that cannot print never holds the user: its message says what is wrong where the
// printer knows, and Esc there gives the printout up, as Esc stops print-all. A printer command
// that reads slowly is fed a record at a time, and Esc stops after the record it is printing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "console/printer_command.h"
#include "console/printer_path.h"
#include "support/slow_printer.h"
#include "support/unprintable.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

const Bytes& kHeader = kPrintAllHeader;
Bytes Block(const GameRecord& r) { return PrintAllBlock(r); }

std::vector<GameRecord> Season(int games) {
  std::vector<GameRecord> season;
  for (int n = 1; n <= games; ++n)
    season.push_back(Game(std::to_string(100 + n), {{OpponentName, "Team " + std::to_string(n)}, {OurScore, "3"}}));
  return season;
}

using testing_support::kUnprintable;
using testing_support::Unprintable;

const Bytes kBoxTop = "         ┌─────────────── Press <Esc> to stop printing ───────────────┐";

// One record from the browser, and the totals: a key retries, Esc returns to the screen the
// printout was asked for from, which waits for its next key.
TEST_F(TeamTest, EscAtAPrinterMessageGivesUpOneRecordOrTheTotals) {
  const struct {
    const char* what;
    const char* choice;
    int promptRow;
    Bytes prompt;
  } screens[] = {
      {"one record", "2", 22, ScreenRow({{14, "<PgUp> for Previous record     <PgDn> for Next record"}}, false)},
      {"the totals", "4", 21, ScreenRow({{32, "      <P>rint"}}, false)},
  };
  for (const Unprintable& printerKind : kUnprintable) {
    for (const auto& s : screens) {
      SCOPED_TRACE(std::string(printerKind.what) + ", " + s.what);
      Restart();
      const std::unique_ptr<console::PrinterPort> port = printerKind.make();
      UsePrinter(*port);
      WriteGames(Season(2));
      WriteTotals(kZeroTotalsLine);
      Keys({s.choice, "P", "k", keys::kEsc});
      EXPECT_FALSE(Run());  // left waiting on the screen P was pressed on
      const std::size_t atK = 3, atEsc = 4;
      for (std::size_t key : {atK, atEsc}) {
        EXPECT_EQ(ShownRow(key, 21), kBoxTop);
        EXPECT_EQ(ShownRow(key, 22), MessageRow(printerKind.message));
      }
      EXPECT_EQ(Row(s.promptRow), s.prompt);
      EXPECT_EQ(Row(23), ScreenRow({{22, "Press <Esc> to return to the Main Menu"}}, false));
      EXPECT_EQ(backend.KeysLeft(), 0u);
    }
  }
}

// Print-all: Esc at the message stops it as Esc between records does.
TEST_F(TeamTest, EscAtAPrinterMessageStopsPrintAll) {
  for (const Unprintable& printerKind : kUnprintable) {
    SCOPED_TRACE(printerKind.what);
    Restart();
    const std::unique_ptr<console::PrinterPort> port = printerKind.make();
    UsePrinter(*port);
    WriteGames(Season(3));
    Keys({"3", keys::kEnter});
    for (int i = 0; i < 3; ++i) Keys({testing_support::kNoKey});
    Keys({keys::kEsc});
    EXPECT_FALSE(Run());  // left waiting at the stop
    EXPECT_EQ(ShownRow(3, 22), MessageRow(printerKind.message));
    EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
    EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
    Restart();
  }
}

// A printer command reading 4,000 bytes a second (a record in about a quarter of a second):
// the printout goes to it a record at a time, row 10 names the record it is reading, and Esc
// stops after that record, however much of the season is still to come.
TEST_F(TeamTest, PrintAllThroughASlowCommandStopsAfterTheRecordItIsPrinting) {
  const std::vector<GameRecord> season = Season(40);
  WriteGames(season);
  testing_support::TempFolder spool;
  console::CommandPrinter slow(testing_support::SlowPrinterCommand(4000, spool.File("out")));
  UsePrinter(slow);
  Keys({"3", keys::kEnter});
  for (int i = 0; i < 20; ++i) Keys({testing_support::kNoKey});
  std::size_t printedAtEsc = 0;
  Then([&] { printedAtEsc = spool.Read("out").size(); });
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());  // left waiting at the stop
  const std::size_t atEsc = 3;  // the welcome key, 3, Enter, Esc
  // The record being printed as Esc was read: row 23 names it, row 10 that one or, between two
  // records, the next one about to be formed.
  const int printing = testing_support::PrintingRecord(ShownRow(atEsc, 23));
  const auto [shown, count] = testing_support::PrintingProgress(ShownRow(atEsc, 10));
  ASSERT_EQ(count, 40) << ShownRow(atEsc, 10);
  ASSERT_GE(printing, 1);
  EXPECT_TRUE(shown == printing || shown == printing + 1) << shown << " shown while " << printing << " printed";
  const auto upTo = [&](int record) {
    Bytes printout = kHeader;
    for (int n = 0; n < record; ++n) printout += Block(season[static_cast<std::size_t>(n)]);
    return printout;
  };
  // What row 10 named was no more than that record and the next ahead of the printer.
  EXPECT_LE(upTo(shown).size(), printedAtEsc + 2 * Block(season[0]).size()) << "printed " << printedAtEsc;
  const Bytes printed = upTo(printing);
  EXPECT_TRUE(spool.Read("out") == printed)
      << spool.Read("out").size() << " bytes printed, " << printed.size() << " up to record " << printing;
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
}

// A printer that is busy at first, then takes at once all it is given: it is fed a record at a
// time while it is slow, and once it keeps up the queue grows again, so that the rest of the
// season goes in a few large writes.
TEST_F(TeamTest, APrinterThatCatchesUpGetsLargeWritesAgain) {
  class BusyAtFirst : public console::CapturedPrinter {
   public:
    std::size_t SendSome(const Bytes& b) override {
      if (busy > 0) {
        --busy;
        return 0;
      }
      sizes.push_back(b.size());
      CapturedPrinter::Send(b);
      return b.size();
    }
    bool TakesAnyAmount() const override { return false; }
    int busy = 10;
    std::vector<std::size_t> sizes;
  } printer;
  UsePrinter(printer);
  const std::vector<GameRecord> season = Season(40);
  WriteGames(season);
  Keys({"3", keys::kEnter});
  for (int i = 0; i < 50; ++i) Keys({testing_support::kNoKey});
  EXPECT_FALSE(Run());  // left waiting after the last record
  Bytes printed = kHeader;
  for (const GameRecord& r : season) printed += Block(r);
  EXPECT_TRUE(printer.bytes == printed);
  ASSERT_FALSE(printer.sizes.empty());
  EXPECT_LE(printer.sizes.front(), kHeader.size() + Block(season[0]).size());  // the first record alone
  EXPECT_LE(printer.sizes.size(), 8u);
  EXPECT_GE(*std::max_element(printer.sizes.begin(), printer.sizes.end()), std::size_t{8192});
}

// A printer command that has read the printout and goes on: its end is waited for with Esc
// live, and Esc there ends it and returns to the browser, which takes the next key.
TEST_F(TeamTest, EscWhileThePrinterCommandFinishesEndsIt) {
  WriteGames(Season(2));
  testing_support::TempFolder spool;
  console::CommandPrinter lingering("echo $$ > " + spool.File("pid") + "; cat > /dev/null; exec sleep 30");
  UsePrinter(lingering);
  Keys({"2", "P"});
  for (int i = 0; i < 10; ++i) Keys({testing_support::kNoKey});
  Keys({keys::kEsc, keys::kPgDn});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(4).find("Record Number: 2 of 2"), Bytes::npos) << Row(4);
  pid_t pid = 0;
  std::ifstream(spool.File("pid")) >> pid;
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "the command lives on";
}

}  // namespace
