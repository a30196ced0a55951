// The end of a printout waited on with the screen alive: Esc gives the printout up there, as at a
// printer's message; any other key does nothing.
#include <gtest/gtest.h>

#include "console/key_codes.h"
#include "kit/error_trap.h"
#include "kit/print_wait.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
namespace keys = console::keys;

// A printer taking 1,000 bytes a second, given 6,000 bytes: some six seconds of waiting.
class PrintWaitTest : public testing_support::HeadlessTest {
 protected:
  PrintWaitTest() : slow(backend, 1000) {
    con = std::make_unique<console::Console>(backend, slow, data.path(), programs.path());
    for (int n = 0; n < 75; ++n) printout += Bytes(78, static_cast<char>('a' + n % 26)) + "\r\n";
  }
  bool PrintAll() {
    kit::Ui ui{*con};
    return kit::PrintWhole(ui, [&] {
      for (std::size_t at = 0; at < printout.size(); at += 80)
        con->Print([&](console::OutputStream& out) { out.WriteText(printout.substr(at, 78), true); });
    });
  }
  console::SlowPrinter slow;
  Bytes printout;
};

TEST_F(PrintWaitTest, AKeyWhileThePrinterIsWaitedOnDoesNothing) {
  for (int i = 0; i < 5; ++i) backend.Pause(1);
  backend.Type("x");
  EXPECT_TRUE(PrintAll());
  EXPECT_EQ(slow.bytes, printout);
  EXPECT_EQ(slow.jobs, 1);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(PrintWaitTest, EscWhileThePrinterIsWaitedOnGivesThePrintoutUp) {
  for (int i = 0; i < 5; ++i) backend.Pause(1);
  backend.Type(keys::kEsc);
  EXPECT_FALSE(PrintAll());
  EXPECT_LT(slow.bytes.size(), printout.size());
  EXPECT_EQ(slow.bytes, printout.substr(0, slow.bytes.size()));
  EXPECT_EQ(slow.abandoned, 1);
  EXPECT_EQ(slow.jobs, 0);
  // The next printout is a job of its own, whole.
  const std::size_t before = slow.bytes.size();
  EXPECT_TRUE(PrintAll());
  EXPECT_EQ(slow.jobs, 1);
  EXPECT_EQ(slow.bytes.substr(before), printout);
}

}  // namespace
