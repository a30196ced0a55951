// A delimited file read through the console: a field read again from its start when the trap
// retries it, and the end of the file met by the team program's trap.
#include "season/delimited.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/error_trap.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
using console::TextMode;


constexpr int kChannel = 6;

class DelimitedTest : public testing_support::HeadlessTest {
 protected:
  void OpenWith(const Bytes& bytes) {
    data.Write("input.seq", bytes);
    con->OpenTextFile("input.seq", kChannel, TextMode::Input);
  }
};

TEST_F(DelimitedTest, RetriedReadStartsAgainFromTheFieldsStart) {
  OpenWith("  99999,5\r\n");
  int calls = 0;
  con->SetFaultHandler([&](const console::BasicError& e) {
    ASSERT_EQ(e.number, console::kOverflow);
    ++calls;
    // The user mends the figure; the retry must read it, not the field after it.
    con->files().Input(kChannel).data.replace(2, 5, "00012");
  });
  EXPECT_EQ(kit::ReadIntegerField(*con, kChannel), 12);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kit::ReadIntegerField(*con, kChannel), 5);
}

TEST_F(DelimitedTest, PastTheEndReachesTheErrorTrap) {
  kit::Ui ui(*con);
  kit::InstallErrorTrap(ui);
  OpenWith("\"only\"\r\n");
  EXPECT_EQ(kit::ReadTextField(*con, kChannel), "only");
  backend.Type("x");
  EXPECT_THROW(kit::ReadTextField(*con, kChannel), kit::ResumeAtMainMenu);
  EXPECT_EQ(Row(5), "         You tried to import a file that was:");
}

}  // namespace
