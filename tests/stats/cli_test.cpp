/*
 * Runs the command line in-process with one argument list after another and checks the exit status
 * and a piece of the printed text. Help and version give status 0, also after a command name, and
 * wrong usage gives 2.
 */
#include <gtest/gtest.h>

#include "run_dralstat.h"
#include "support/headless_fixture.h"

namespace {

using stats_testing::RunDralstat;

TEST(CommandLine, HelpVersionAndUsageErrors) {
  // Stays empty; it lends its path to a folder name, "nowhere", that is never created.
  testing_support::TempFolder data;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* printed;  // on standard output for 0, on standard error otherwise
  };
  const Case cases[] = {
      {{"--help"}, 0, "export"},
      {{"--version"}, 0, "dralstat 1.0.0"},
      {{"report", "--help"}, 0, "--width"},
      {{"check", "--version"}, 0, "dralstat 1.0.0"},
      {{"repair", "--help"}, 0, "--team-totals"},
      {{}, 2, "dralstat: a command is required; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
      {{"tally"}, 2, "dralstat: unknown command 'tally'; commands: export, report, html, check, repair, import, schedule, backup, restore\n"},
      {{"report", "--width", "wide"}, 2, "wide"},
      {{"html"}, 2, "--output"},
      {{"check", "extra"}, 2, "extra"},
      {{"--dir", data.File("nowhere"), "check"}, 2, "no folder"},
  };
  for (const Case& c : cases) {
    const stats_testing::Outcome result = RunDralstat(c.args);
    EXPECT_EQ(result.status, c.status) << c.printed << "\n" << result.out << result.err;
    // Looks in one stream only, so an error printed on standard output fails the case.
    const std::string& printed = c.status == 0 ? result.out : result.err;
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
  }
}

}  // namespace
