/*
 * Checks which command lines are answered on the spot and which let the program run. A
 * parameterised suite feeds argument lists to AnswerCommandLine with string streams in place of
 * the terminal and compares exit status, output and error text exactly. A separate test covers the
 * bare program name, where no status comes back and nothing is printed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/command_line.h"

namespace {

const console::ProgramAbout kAbout = {"DralTest", "Keeps nothing.\n\n", "DralOther"};

const std::string kHelp =
    "Usage: DralTest [--help | --version]\n\nKeeps nothing.\n\n"
    "Environment:\n"
    "  DRAL_PRINTER  where printouts go. Unset: appended to PRINTER.TXT in the data\n"
    "                folder. A path: a file or a printer device such as /dev/usb/lp0.\n"
    "                \"|command\": each printout piped to the command, e.g. \"|lp\".\n"
    "\nSee also DralOther.\n";

struct Case {
  const char* name;
  std::vector<const char*> args;
  int status;
  std::string out;
  std::string err;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing
// parameter; without it the struct would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, AnswersBeforeTheTerminalIsTaken) {
  const Case& c = GetParam();
  std::vector<const char*> argv = {"DralTest"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::ostringstream out, err;
  const std::optional<int> status =
      console::AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), kAbout, out, err);
  // Stops here when no status came back, because dereferencing an empty optional on the next line
  // is undefined.
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, c.status);
  EXPECT_EQ(out.str(), c.out);
  EXPECT_EQ(err.str(), c.err);
}

const std::string kUsageError =
    "Usage: DralTest [--help | --version]\n"
    "Started without arguments, it runs full screen on the data files of the current folder.\n";

// An option counts only when it stands alone: "--help x" gives status 2 and names '--help' as
// unknown, with the help text not printed.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineCases,
    ::testing::Values(
        Case{"Help", {"--help"}, 0, kHelp, ""},
        Case{"ShortHelp", {"-h"}, 0, kHelp, ""},
        Case{"Version", {"--version"}, 0, std::string("DralTest ") + console::ProgramVersion() + "\n", ""},
        Case{"UnknownOption", {"--colour"}, 2, "", "DralTest: unknown option '--colour'\n" + kUsageError},
        Case{"Argument", {"season"}, 2, "", "DralTest: unexpected argument 'season'\n" + kUsageError},
        Case{"HelpAndMore", {"--help", "x"}, 2, "", "DralTest: unknown option '--help'\n" + kUsageError}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLine, NoArgumentsRunsTheProgram) {
  const char* argv[] = {"DralTest"};
  std::ostringstream out, err;
  EXPECT_EQ(console::AnswerCommandLine(1, argv, kAbout, out, err), std::nullopt);
  EXPECT_EQ(out.str() + err.str(), "");
}

}  // namespace
