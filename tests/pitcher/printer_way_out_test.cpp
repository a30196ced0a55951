// A printer that cannot print never holds the user: Esc at its message gives the printout up,
// as Esc stops print-all. A printer command that reads slowly is fed a record at a time, and
// Esc stops after the record it is printing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/printer_command.h"
#include "pitcher_fixture.h"
#include "support/slow_printer.h"
#include "support/unprintable.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

// Game numbers of two digits: their text order is their order.
std::vector<PitcherGameRecord> Games(const Bytes& name, int count) {
  std::vector<PitcherGameRecord> games;
  for (int n = 1; n <= count; ++n)
    games.push_back(Pitching(std::to_string(10 + n), {{PitcherName, name}, {InningsPitched, "5"}, {TotalInnings, " 5"}}));
  return games;
}

using testing_support::kUnprintable;
using testing_support::Unprintable;

// One record from the view: Esc returns to it, which takes the next key. Print-all: Esc stops
// it as Esc between records does.
TEST_F(PitcherTest, EscAtAPrinterMessageGivesThePrintoutUp) {
  for (const Unprintable& printerKind : kUnprintable) {
    SCOPED_TRACE(printerKind.what);
    Restart();
    std::unique_ptr<console::PrinterPort> port = printerKind.make();
    UsePrinter(*port);
    WritePitcher(3, Games("Di", 2));
    Select("3");
    Keys({"4", keys::kEnter, "P", keys::kEsc, keys::kPgDn});
    EXPECT_FALSE(Run());
    EXPECT_NE(FirstShown(printerKind.message), -1);
    EXPECT_NE(Row(4).find("2 of 2"), Bytes::npos) << Row(4);
    EXPECT_EQ(backend.KeysLeft(), 0u);

    Restart();
    port = printerKind.make();
    UsePrinter(*port);
    Keys({"5", keys::kEnter, kPause, kPause, keys::kEsc});
    EXPECT_FALSE(Run());  // left waiting at the stop
    EXPECT_EQ(ShownRow(3, 22), MessageRow(printerKind.message));
    EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
    EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
    Restart();
  }
}

// A printer command reading 3,000 bytes a second, some four records a second: row 10 names the
// record it is reading, and Esc stops after that record.
TEST_F(PitcherTest, PrintAllThroughASlowCommandStopsAfterTheRecordItIsPrinting) {
  const std::vector<PitcherGameRecord> first = Games("Ann", 30);
  WritePitcher(1, first);
  testing_support::TempFolder spool;
  console::CommandPrinter slow(testing_support::SlowPrinterCommand(3000, spool.File("out")));
  UsePrinter(slow);
  Keys({"5", keys::kEnter});
  for (int i = 0; i < 20; ++i) Keys({kPause});
  std::size_t printedAtEsc = 0;
  Then([&] { printedAtEsc = spool.Read("out").size(); });
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());  // left waiting at the stop
  const std::size_t atEsc = 3;  // the welcome key, 5, Enter, Esc
  // The record being printed as Esc was read: row 23 names it, row 10 that one or, between two
  // records, the next one about to be formed.
  const int printing = testing_support::PrintingRecord(ShownRow(atEsc, 23));
  const auto [shown, count] = testing_support::PrintingProgress(ShownRow(atEsc, 10));
  ASSERT_EQ(count, 30) << ShownRow(atEsc, 10);
  ASSERT_GE(printing, 1);
  EXPECT_TRUE(shown == printing || shown == printing + 1) << shown << " shown while " << printing << " printed";
  const auto upTo = [&](int record) {
    Bytes printout = kAllHeader;
    for (int n = 0; n < record; ++n) printout += Block(first[static_cast<std::size_t>(n)]);
    return printout;
  };
  // What row 10 named was no more than that record and the next ahead of the printer.
  EXPECT_LE(upTo(shown).size(), printedAtEsc + 2 * Block(first[0]).size()) << "printed " << printedAtEsc;
  const Bytes printed = upTo(printing);
  EXPECT_TRUE(spool.Read("out") == printed)
      << spool.Read("out").size() << " bytes printed, " << printed.size() << " up to record " << printing;
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> pressed...Printing stopped"}}));
}

}  // namespace
