// The printout as the console hands it to the printer: statements gathered into large writes,
// the screen shown before each write, nothing held back once the user is waited on.
#include <gtest/gtest.h>

#include "text/errors.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;

// Notes, at every write, what the screen showed on its first row then.
class WatchingPrinter : public console::CapturedPrinter {
 public:
  explicit WatchingPrinter(console::HeadlessBackend& backend) : backend_(backend) {}
  void Send(const Bytes& b) override {
    shownAtSend.push_back(backend_.Shown().RowText(1));
    CapturedPrinter::Send(b);
  }
  std::vector<Bytes> shownAtSend;

 private:
  console::HeadlessBackend& backend_;
};

class PrintQueueTest : public testing_support::HeadlessTest {
 protected:
  PrintQueueTest() : watching(backend) {
    con = std::make_unique<console::Console>(backend, watching, data.path(), programs.path());
  }
  void Line(const Bytes& text) {
    con->Print([&](console::OutputStream& out) { out.WriteText(text, true); });
  }
  WatchingPrinter watching;
};

TEST_F(PrintQueueTest, ALongPrintoutGoesOutInFewWritesEachAfterTheScreenIsShown) {
  const Bytes line(78, 'x');
  for (int n = 1; n <= 8000; ++n) {
    con->MoveCursor(1, 1);
    con->WriteText("Printing record " + std::to_string(n));
    Line(line);
  }
  con->EndPrintout();
  EXPECT_EQ(watching.bytes.size(), 8000u * 80u);
  EXPECT_EQ(watching.jobs, 1);
  // 640,000 bytes in writes of 256 KiB and the rest at the end.
  ASSERT_EQ(watching.shownAtSend.size(), 3u);
  EXPECT_EQ(watching.shownAtSend[0], "Printing record 3277");
  EXPECT_EQ(watching.shownAtSend[1], "Printing record 6554");
  EXPECT_EQ(watching.shownAtSend[2], "Printing record 8000");
}

TEST_F(PrintQueueTest, NothingStaysQueuedWhileTheUserIsWaitedOn) {
  Line("ONE");
  EXPECT_EQ(watching.bytes, "");
  backend.Type("k");
  EXPECT_EQ(con->WaitKey(1000), "k");
  EXPECT_EQ(watching.bytes, "ONE\r\n");
}

// A printer that took part of a write and failed gets the rest, once, when the write is tried
// again; the print statements are not formed twice.
TEST_F(PrintQueueTest, ARetryAfterAFaultSendsOnlyWhatThePrinterDidNotTake) {
  class TakesPartThenFails : public console::CapturedPrinter {
   public:
    void Send(const Bytes& b) override {
      taken_ = 0;
      if (!failed_) {
        failed_ = true;
        taken_ = 4;
        CapturedPrinter::Send(b.substr(0, taken_));
        console::Raise(console::kDeviceTimeout);
      }
      CapturedPrinter::Send(b);
    }
    std::size_t TakenBeforeFault() const override { return taken_; }

   private:
    bool failed_ = false;
    std::size_t taken_ = 0;
  } printer;
  con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
  int faults = 0;
  con->SetFaultHandler([&](const console::BasicError& e) {
    EXPECT_EQ(e.number, console::kDeviceTimeout);
    ++faults;
  });
  con->Print([](console::OutputStream& out) { out.WriteText("LINE 1", true); });
  con->Print([](console::OutputStream& out) { out.WriteText("LINE 2", true); });
  con->EndPrintout();
  EXPECT_EQ(faults, 1);
  EXPECT_EQ(printer.bytes, "LINE 1\r\nLINE 2\r\n");
}

// A slow printer takes a little at a time: the program goes on between, and the printout
// still arrives whole and in order.
TEST_F(PrintQueueTest, ASlowPrinterIsFedAsItTakesAndGetsEverythingOnce) {
  class Slow : public console::CapturedPrinter {
   public:
    std::size_t SendSome(const Bytes& b) override {
      ++partials;
      const std::size_t n = std::min<std::size_t>(b.size(), 1000);
      CapturedPrinter::Send(b.substr(0, n));
      return n;
    }
    int partials = 0;
  } printer;
  con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
  Bytes expected;
  for (int n = 0; n < 40000; ++n) {
    const Bytes line = "line " + std::to_string(n);
    con->Print([&](console::OutputStream& out) { out.WriteText(line, true); });
    expected += line + "\r\n";
  }
  EXPECT_GT(printer.partials, 0);
  EXPECT_LT(printer.bytes.size(), expected.size());  // the rest still queued...
  con->EndPrintout();
  EXPECT_EQ(printer.bytes, expected);  // ...and sent whole at the end
}

}  // namespace

namespace {

// A printer that may be slow but takes all it is offered, as a spooler reading a pipe does;
// notes the size of every write.
class KeepingUp : public console::CapturedPrinter {
 public:
  std::size_t SendSome(const Bytes& b) override {
    sizes.push_back(b.size());
    CapturedPrinter::Send(b);
    return b.size();
  }
  bool TakesAnyAmount() const override { return false; }
  std::vector<std::size_t> sizes;
};

class SlowPrintQueueTest : public testing_support::HeadlessTest {
 protected:
  void Use(console::PrinterPort& port) {
    con = std::make_unique<console::Console>(backend, port, data.path(), programs.path());
  }
  void Line(const Bytes& text) {
    con->Print([&](console::OutputStream& out) { out.WriteText(text, true); });
  }
  std::size_t Ahead() const { return con->PrintoutFormed() - con->PrintoutTaken(); }
};

// A slow printer is offered about its buffer's worth, then nothing while it is behind: the
// printout never runs further ahead of it than that, however long it is.
TEST_F(SlowPrintQueueTest, ASlowPrinterIsNeverLeftFarBehind) {
  console::SlowPrinter slow(backend, 2000);
  Use(slow);
  const Bytes line(78, 'x');  // 80 bytes with the line end
  Bytes expected;
  for (int n = 1; n <= 300; ++n) {
    Line(line);
    expected += line + "\r\n";
    // Nothing goes to the printer before 4 KiB are queued.
    if (n == 51) {
      EXPECT_EQ(slow.bytes, "");
    }
    if (n == 52) {
      EXPECT_FALSE(slow.bytes.empty());
    }
    EXPECT_LE(Ahead(), 4096u + 80u) << n;
    while (con->PrinterBehind()) con->FeedPrinter();
  }
  con->EndPrintout();
  EXPECT_EQ(slow.bytes, expected);
  EXPECT_EQ(slow.jobs, 1);
}

// A printer that takes all it is offered at once is offered twice as much each time, up to the
// limit: a long printout still goes in few writes.
TEST_F(SlowPrintQueueTest, APrinterThatKeepsUpGetsEverLargerWrites) {
  KeepingUp printer;
  Use(printer);
  const Bytes line(78, 'x');
  for (int n = 1; n <= 8000; ++n) Line(line);
  con->EndPrintout();
  EXPECT_EQ(printer.bytes.size(), 8000u * 80u);
  ASSERT_GE(printer.sizes.size(), 2u);
  EXPECT_LE(printer.sizes.size(), 9u);
  // Each write: the queue as it first reaches 4 KiB, 8 KiB, ..., 256 KiB, to the end of a line;
  // the last one is what remains at the end.
  for (std::size_t i = 0; i + 1 < printer.sizes.size(); ++i) {
    const std::size_t offered = std::min<std::size_t>(std::size_t{4096} << i, 256 * 1024);
    EXPECT_EQ(printer.sizes[i], (offered + 79) / 80 * 80) << i;
  }
}

// A cut drops what is queued past it; what the printer has taken is printed whatever the cut.
TEST_F(SlowPrintQueueTest, ACutDropsOnlyWhatThePrinterHasNotTaken) {
  const struct {
    std::size_t cut;
    std::size_t printed;
  } cases[] = {
      {800, 800},     // ten lines
      {4800, 4800},   // sixty: all of them
      {40, 100},      // inside what the printer has taken: that stays, the rest goes
  };
  for (const auto& c : cases) {
    console::SlowPrinter slow(backend, 2000);  // takes 100 bytes at the first offer
    Use(slow);
    Bytes all;
    for (int n = 1; n <= 60; ++n) {
      Line(Bytes(78, static_cast<char>('0' + n % 10)));
      all += Bytes(78, static_cast<char>('0' + n % 10)) + "\r\n";
    }
    ASSERT_EQ(con->PrintoutTaken(), 100u);
    con->CutPrintout(c.cut);
    con->EndPrintout();
    EXPECT_EQ(slow.bytes, all.substr(0, c.printed)) << c.cut;
  }
}

// A printer reached through a pipe: what the pipe holds has been sent but not yet read. The
// printout counts as taken only as far as the printer has read it, and a cut keeps all that was
// sent, which nothing can take back.
TEST_F(SlowPrintQueueTest, WhatWaitsInThePipeIsSentButNotTaken) {
  class Piped : public console::CapturedPrinter {
   public:
    std::size_t SendSome(const Bytes& b) override {
      CapturedPrinter::Send(b);
      return b.size();
    }
    bool TakesAnyAmount() const override { return false; }
    std::size_t Unread() const override { return unread; }
    bool AwaitRead() override { return unread == 0; }
    std::size_t unread = 0;
  } piped;
  Use(piped);
  for (int n = 1; n <= 52; ++n) Line(Bytes(78, 'x'));  // 4,160 bytes: offered, and taken into the pipe
  piped.unread = 1000;
  for (int n = 1; n <= 8; ++n) Line(Bytes(78, 'y'));
  EXPECT_EQ(con->PrintoutSent(), 4160u);
  EXPECT_EQ(con->PrintoutTaken(), 3160u);
  EXPECT_FALSE(con->FeedPrinter());  // sent, not yet read
  EXPECT_EQ(con->PrintoutSent(), 4800u);
  con->CutPrintout(800);
  piped.unread = 0;
  con->EndPrintout();
  EXPECT_EQ(piped.bytes.size(), 4800u);
}

}  // namespace
