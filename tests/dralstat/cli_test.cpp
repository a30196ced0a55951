/*
 * Tests what the tool prints and returns for its command line alone: help, version and wrong
 * arguments. Requests for help or version give status 0 and write to standard output; wrong use
 * gives status 2 and writes to standard error. The first test looks for fragments, the second
 * compares whole first lines, and the third reads every help text line by line.
 */
#include <gtest/gtest.h>

#include "run_dralstat.h"
#include "support/temp_folder.h"

namespace {

using stats_testing::RunDralstat;

TEST(CommandLine, HelpVersionAndUsageErrors) {
  // An empty folder is enough, since no row gets as far as reading data; it also supplies the path
  // of a folder that does not exist.
  testing_support::TempFolder data;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* printed;  // on standard output for 0, on standard error otherwise
  };
  // The rows with {} and "tally" spell out the list of commands in full, so a new command has to
  // be added to both, to the list in the next test and to the loop over the help texts.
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
    const std::string& printed = c.status == 0 ? result.out : result.err;
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
  }
}

// What the tool says when it is used wrongly: one table of {arguments, exit status, first line
// of standard error}. Every message begins with "dralstat:", the parser's own included.
TEST(CommandLine, EveryMessageNamesTheToolAndWhatIsWrong) {
  testing_support::TempFolder data;
  const std::string commands = "; commands: export, report, html, check, repair, import, schedule, backup, restore";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  };
  // 10 and 1001 lie on either side of the allowed widths, 20 to 1000. An option the tool does not
  // know is reported with the list of commands whether it comes before or after a command, but the
  // command is named only in the latter case.
  const Case cases[] = {
      {{"--bogus"}, 2, "dralstat: unknown option '--bogus'" + commands},
      {{"-d", data.path(), "--bogus"}, 2, "dralstat: unknown option '--bogus'" + commands},
      {{"report", "--bogus"}, 2, "dralstat: unknown option '--bogus' of report" + commands},
      {{"report", "--width", "10"}, 2, "dralstat: report: --width: 10 is not from 20 to 1000"},
      {{"report", "--width", "abc"}, 2, "dralstat: report: --width: \"abc\" is not a whole number"},
      {{"report", "--width", "1001"}, 2, "dralstat: report: --width: 1001 is not from 20 to 1000"},
      {{"export", "-f", "xml", "games"}, 2, "dralstat: export: --format: \"xml\" is not one of csv, json"},
      {{"export"}, 2, "dralstat: export: what is required"},
      {{"import", "players", "--position", "13", "x.csv"}, 2, "dralstat: import: --position: 13 is not from 1 to 12"},
      {{"html"}, 2, "dralstat: html: --output is required"},
      {{"check", "extra"}, 2, "dralstat: check: the following argument was not expected: extra"},
      {{"-d", data.File("nowhere"), "check"}, 2, "dralstat: --dir: no folder " + data.File("nowhere")},
  };
  for (const Case& c : cases) {
    const stats_testing::Outcome result = RunDralstat(c.args);
    EXPECT_EQ(result.status, c.status) << c.firstLine;
    // Wrong use must leave standard output empty, so that a message never ends up in a file or
    // pipe meant for a report.
    EXPECT_EQ(result.out, "") << c.firstLine;
    // Only the first line is compared in full. Any lines after it are free in their wording but
    // must start with the same 10 characters, "dralstat: ".
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
    for (std::size_t at = 0; at < result.err.size(); at = result.err.find('\n', at) + 1)
      EXPECT_EQ(result.err.compare(at, 10, "dralstat: "), 0) << result.err;
  }
  EXPECT_EQ(RunDralstat({"-V"}).out, "dralstat 1.0.0\n");
  EXPECT_EQ(RunDralstat({"report", "-V"}).out, "dralstat 1.0.0\n");
}

// Each help within 80 columns, with its own command's examples only.
TEST(CommandLine, EachHelpFitsAndShowsItsOwnExamples) {
  for (const char* command : {"", "export", "report", "html", "check", "repair", "import", "schedule", "backup", "restore"}) {
    std::vector<std::string> args;
    // An entry without characters adds no argument, so that round asks for the help of the tool
    // itself.
    if (*command != '\0') args.push_back(command);
    args.push_back("--help");
    const stats_testing::Outcome help = RunDralstat(args);
    ASSERT_EQ(help.status, 0) << command;
    std::size_t at = 0;
    bool examples = false;
    for (std::size_t end; (end = help.out.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = help.out.substr(at, end - at);
      EXPECT_LE(line.size(), 80u) << command << ": " << line;
      // Stays set to the end of the text, so every line after the heading counts as part of the
      // examples.
      if (line == "EXAMPLES:") examples = true;
      if (examples && *command != '\0' && line.starts_with("  dralstat ")) {
        // The space in front makes the command match as the start of a word, as in "  dralstat
        // report".
        EXPECT_NE(line.find(std::string(" ") + command), std::string::npos) << command << ": " << line;
      }
      EXPECT_EQ(line.find(" TEXT"), std::string::npos) << command << ": " << line;
    }
    // Without the heading the check of the example lines would never run, and a help text with no
    // examples would pass.
    EXPECT_TRUE(examples) << command;
  }
}

}  // namespace
