// Print-all's progress and its stop with a printer slower than the program: the pass waits on
// the printer record by record with the screen alive, row 10 names the record the printer is
// taking, and Esc lets that record alone be finished.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "console/printer_path.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

std::vector<PlayerRecord> Games(const Bytes& name, int count) {
  std::vector<PlayerRecord> games;
  for (int n = 1; n <= count; ++n)
    games.push_back(Player(std::to_string(n), {{PlayerName, name}, {GameAtBats, "4"}, {TotalAtBats, " 14"}}));
  return games;
}

// About 1,070 bytes a record: the printer takes a record in about half a second.
class SlowPrinterTest : public PlayerTest {
 protected:
  SlowPrinterTest() : slow(backend, 2000) { UsePrinter(slow); }
  console::SlowPrinter slow;
};

// Four records for the pitcher (position 1) and six for third base (position 5): row 10's
// count tells which position a record number belongs to.
TEST_F(SlowPrinterTest, EscWhileTheSlowPrinterTakesARecordStopsAfterThatRecord) {
  const std::vector<PlayerRecord> pitcher = Games("Pat", 4), third = Games("Tom", 6);
  WritePosition(1, pitcher);
  WritePosition(5, third);
  Keys({"4", keys::kEnter});
  Quiet(60);  // nothing pressed at the first sixty reads of the keyboard
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());  // left waiting at the stop
  const std::size_t escAt = KeysRead() - 1;

  // The Esc was read while the printer took the second record of third base.
  const auto [record, count] = testing_support::PrintingProgress(ShownRow(escAt, 10));
  ASSERT_EQ(count, 6) << ShownRow(escAt, 10);
  ASSERT_EQ(record, 2);
  EXPECT_EQ(ShownRow(escAt, 23), ScreenRow({{29, "Printing Record number 2"}}, false));
  // ...and the printer got the records up to that one, and no more.
  Bytes printed = kAllHeader;
  for (const PlayerRecord& r : pitcher) printed += Block(r);
  for (int n = 0; n < record; ++n) printed += Block(third[static_cast<std::size_t>(n)]);
  EXPECT_EQ(slow.bytes, printed);
  EXPECT_EQ(slow.jobs, 1);

  // The stop names that record still.
  EXPECT_EQ(Row(10), ShownRow(escAt, 10));
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> Pressed...Printing stopped"}}));
  EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
}

// A key pressed while the printer finishes the record after Esc is read and dropped: the stop's
// prompt waits for a key pressed after it is shown.
TEST_F(SlowPrinterTest, AKeyPressedWhileTheStoppedRecordIsFinishedIsNoAnswer) {
  WritePosition(1, Games("Pat", 6));
  Keys({"4", keys::kEnter});
  Quiet(40);
  Keys({keys::kEsc, "k"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(16), ScreenRow({{25, "<Esc> Pressed...Printing stopped"}}));
  EXPECT_EQ(Row(23), ScreenRow({{27, "Press any key to continue..."}}, false));
}

// While the program waits on the printer the header clock goes on: at the gate it read
// 10:30:00; the Esc came seconds of printing later.
TEST_F(SlowPrinterTest, TheClockGoesOnWhileThePrinterIsWaitedOn) {
  WritePosition(1, Games("Pat", 12));
  Keys({"4", keys::kEnter});
  Quiet(100);
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  const std::size_t gate = 2, escAt = KeysRead() - 1;
  // The Esc came while the pass was printing...
  EXPECT_EQ(ShownRow(escAt, 16), ScreenRow({{27, "Press <Esc> to stop Printing"}}));
  EXPECT_EQ(ShownRow(escAt, 23).find("Printing Record number"), 28u) << ShownRow(escAt, 23);
  // ...and the screen then showed the time as it was.
  EXPECT_NE(ShownRow(gate, 2).find("10:30:00"), Bytes::npos) << ShownRow(gate, 2);
  EXPECT_EQ(ShownRow(escAt, 2).find("10:30:00"), Bytes::npos) << ShownRow(escAt, 2);
  EXPECT_NE(ShownRow(escAt, 2).find("10:30:0"), Bytes::npos) << ShownRow(escAt, 2);
}

// Keys pressed while the printer takes the last records are read and dropped; the closing
// prompt waits for a key pressed after it is shown.
TEST_F(SlowPrinterTest, KeysPressedWhileThePrinterTakesTheLastRecordsAreNoAnswerToTheEnd) {
  const std::vector<PlayerRecord> games = Games("Pat", 3);
  WritePosition(12, games);
  Keys({"4", keys::kEnter});
  Quiet(3);  // the three records' reads of the keyboard
  Keys({"a", "b"});
  EXPECT_FALSE(Run());  // left waiting at the end
  EXPECT_EQ(slow.bytes, kAllHeader + Block(games[0]) + Block(games[1]) + Block(games[2]));
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 3 of 3"}}));
}

// Row 10 after a longer text (10 of 10, then 1 of 10) shows the new one alone.
TEST_F(PlayerTest, RowTenShowsTheProgressTextAloneAfterALongerOne) {
  WritePosition(1, Games("Pat", 10));
  WritePosition(2, Games("Cal", 10));
  Keys({"4", keys::kEnter});
  Quiet(10);
  Keys({keys::kEsc});  // read at the first record of the catcher
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(10), ScreenRow({{26, "Printing Record number 1 of 10"}}));
}

// A print server reading a named pipe of one page (4 KiB) slowly, on a thread of its own: the
// pass goes on as it reads, and it gets the printout whole, once and in order.
TEST_F(PlayerTest, APrintServerReadingSlowlyGetsThePrintoutWholeAndOnce) {
  const std::vector<PlayerRecord> pitcher = Games("Pat", 6), catcher = Games("Cal", 6);
  WritePosition(1, pitcher);
  WritePosition(2, catcher);
  Bytes expected = kAllHeader;
  for (const PlayerRecord& r : pitcher) expected += Block(r);
  for (const PlayerRecord& r : catcher) expected += Block(r);

  testing_support::TempFolder spool;
  const std::string fifo = spool.File("printer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  fcntl(reader, F_SETPIPE_SZ, 4096);
  std::string received;
  std::thread server([&] {
    using namespace std::chrono_literals;
    char buf[512];
    // Until the program opens the pipe a read finds no writer; once it has, reads wait.
    for (int tries = 0; tries < 10000 && received.empty(); ++tries) {
      const ssize_t n = read(reader, buf, sizeof buf);
      if (n > 0) received.append(buf, static_cast<std::size_t>(n));
      if (n <= 0) std::this_thread::sleep_for(1ms);
    }
    fcntl(reader, F_SETFL, 0);
    ssize_t n;
    while ((n = read(reader, buf, sizeof buf)) > 0) {
      received.append(buf, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(2ms);  // some 200 KB a second
    }
  });
  console::PathPrinter port([&] { return fifo; });
  UsePrinter(port);
  Keys({"4", keys::kEnter});
  Quiet(12);
  EXPECT_FALSE(Run());  // left waiting at the end, the job ended
  server.join();
  close(reader);
  EXPECT_TRUE(received == expected) << received.size() << " bytes of " << expected.size();
  EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
}

}  // namespace
