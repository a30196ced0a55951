// The printout as the console hands it to the printer: statements gathered into large writes,
// the screen shown before each write, nothing held back once the user is waited on.
#include <gtest/gtest.h>

#include "console/errors.h"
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
