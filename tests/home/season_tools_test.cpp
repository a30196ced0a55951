// The report on the screen and on the printer, the page and spreadsheets, the check and repair:
// each what dralstat makes of the same folder.
#include <fmt/format.h>

#include <sstream>

#include "home_fixture.h"
#include "season/game_totals.h"
#include "season/player_record.h"
#include "dralstat/cli.h"
#include "console/headless.h"

namespace {

using namespace home_test;

// What dralstat prints for the arguments, the folder given.
std::string Dralstat(const std::string& folder, std::vector<std::string> args) {
  // The program's name and the folder go in front because RunDralstat takes arguments as main
  // does, with argv[0] the program itself.
  args.insert(args.begin(), {"dralstat", "-d", folder});
  std::vector<const char*> argv;
  // The pointers borrow from the strings in args, so args must not change between this loop and
  // the end of the call.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  // The result and the error stream are dropped, so a failed run shows up only as missing or
  // different output.
  stats::RunDralstat(static_cast<int>(argv.size()), argv.data(), out, err);
  return out.str();
}

// A final line feed gives no extra empty line, so the size is the line count that the report
// screen shows after "of".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Rows 4 to 19 as the report's lines from the nth.
std::vector<Bytes> ReportRows(const std::vector<std::string>& report, std::size_t first) {
  // Lines past the end of the report become blank rows, so there are 16 rows to compare whatever
  // the report's length.
  std::vector<Bytes> rows;
  for (std::size_t n = first; n < first + 16; ++n)
    rows.push_back(ScreenRow({{2, n < report.size() ? report[n] : ""}}));
  return rows;
}


class SeasonToolsTest : public HomeTest {
 protected:
  // Keys count from 1, and the rows are those standing when that key was read. Key 1 is the menu
  // choice, so Shown(2) is the first screen after it.
  std::vector<Bytes> Shown(std::size_t key) const {
    std::vector<Bytes> rows;
    for (int r = 4; r <= 19; ++r) rows.push_back(ShownRow(key, r));
    return rows;
  }
};

TEST_F(SeasonToolsTest, TheReportScreenPagesThroughDralstatsReport) {
  WriteWholeSeason();
  const std::vector<std::string> report = LinesOf(Dralstat(data.path(), {"report", "--all", "--width", "78"}));
  // At least 33 lines are needed for PgDn and then Down to move in full: 33 lines put the last
  // page's start at 17.
  ASSERT_GT(report.size(), 32u);
  const std::size_t last = report.size() - 16;
  std::size_t pitching = 0;
  while (report[pitching] != "Pitching") ++pitching;
  // The effect of each key is seen on the screen of the next one: PgDn is key 2, so its page is
  // checked at key 3. Z, key 9, belongs to no section and brings the message checked at key 10.
  Keys({"4", keys::kPgDn, keys::kDown, "T", keys::kEnd, keys::kUp, keys::kHome, "P", "Z", "x", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_NE(ShownRow(2, 2).find("S E A S O N   R E P O R T"), Bytes::npos);
  EXPECT_EQ(Shown(2), ReportRows(report, 0));
  EXPECT_EQ(ShownRow(2, 21),
            CentredLine("<T> Team  <B> By position  <N> By name  <P> Pitchers  <L> Leaders  <G> Games"));
  EXPECT_EQ(ShownRow(2, 22), CentredLine(fmt::format("<Up> <Down> <PgUp> <PgDn> <Home> <End>   lines 1-16 of {}",
                                                     report.size())));
  EXPECT_EQ(Shown(3), ReportRows(report, 16));
  EXPECT_EQ(Shown(4), ReportRows(report, std::min<std::size_t>(17, last)));
  EXPECT_EQ(Shown(5), ReportRows(report, 2));  // T: the team's table at the top
  EXPECT_EQ(Shown(6), ReportRows(report, last));
  EXPECT_EQ(Shown(7), ReportRows(report, last - 1));
  EXPECT_EQ(Shown(8), ReportRows(report, 0));
  EXPECT_EQ(Shown(9), ReportRows(report, std::min(pitching, last)));
  EXPECT_EQ(ShownRow(10, 22), MessageRow("Press a section's letter, the arrows or <Esc>"));
  EXPECT_EQ(Row(10), ScreenRow({{20, "1 - Team Statistics (DralGame)"}}));
}

// The printout is dralstat's report in pages, dated as the screen's clock says: a heading and a
// page number on each, a form feed between; the screen says which page prints, then how many.
TEST_F(SeasonToolsTest, ThePrintoutIsDralstatsPagedReport) {
  WriteWholeSeason();
  Keys({"5", "x"});
  EXPECT_FALSE(Run());
  setenv("SOURCE_DATE_EPOCH", "1798135512", 1);  // 2026-12-24, as the screen's clock
  const std::string paged = Dralstat(data.path(), {"report", "--all", "--paged"});
  unsetenv("SOURCE_DATE_EPOCH");
  std::string expected;
  for (const std::string& line : LinesOf(paged)) expected += line + "\r\n";
  EXPECT_EQ(printer.bytes, expected);
  EXPECT_EQ(printer.jobs, 1);
  ASSERT_NE(expected.find("\fSeason report, printed 2026-12-24"), std::string::npos) << "more than one page";
  const int pages = static_cast<int>(std::count(expected.begin(), expected.end(), '\f')) + 1;
  EXPECT_EQ(ShownRow(2, 22), MessageRow("Printed " + std::to_string(pages) + " pages"));
}

// A printer slower than the report: the page it prints is named, and Esc while it prints gives
// the printout up after what the printer has taken; nothing of a later page goes to it.
TEST_F(SeasonToolsTest, EscWhileASlowPrinterPrintsTheReportStopsIt) {
  WriteWholeSeason();
  console::SlowPrinter slow(backend, 1000);  // a page of some 3,000 bytes in three seconds
  UsePrinter(slow);
  Keys({"5"});
  for (int i = 0; i < 20; ++i) Keys({testing_support::kNoKey});
  Keys({keys::kEsc, "x"});
  EXPECT_FALSE(Run());
  const std::size_t escAt = KeysTyped() - 2 - 20;
  EXPECT_EQ(ShownRow(escAt, 22), CentredLine("Printing page 1 of 2 of the season report..."));
  EXPECT_EQ(ShownRow(escAt + 1, 22), MessageRow("Printing stopped"));
  const std::size_t pageTwo = slow.bytes.find('\f');
  EXPECT_EQ(pageTwo, Bytes::npos) << "nothing of page 2 is sent";
  EXPECT_FALSE(slow.bytes.empty());
}

TEST_F(SeasonToolsTest, ThePageAndSpreadsheetsGoIntoAFolderOfTheDay) {
  WriteWholeSeason();
  Keys({"6"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(5), CentredRow("Written into season-2026-12-24/ in the data folder:"));
  const std::vector<Bytes> files = {"games.csv", "team-totals.csv", "players.csv", "pitchers.csv", "names.csv",
                                    "season.html"};
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(Row(7 + static_cast<int>(i)), CentredRow(files[i]));
  // Compared with the command's own output instead of stored text, so a change of format needs no
  // change here.
  EXPECT_EQ(data.Read("season-2026-12-24/games.csv"), Dralstat(data.path(), {"export", "games"}));
  EXPECT_EQ(data.Read("season-2026-12-24/season.html"), Dralstat(data.path(), {"html", "-o", "-"}));
}

// Two games of a short stop, the second's totals wrong, and part of a third.
Bytes CutPositionFile() {
  Bytes file = ShortStopGames();
  file.replace(112 + 70, 3, " 1 ");  // the second game's total at-bats
  return file + Bytes(50, 'x');
}

TEST_F(SeasonToolsTest, CheckFindsACutFileAndRepairMendsItAfterY) {
  const Bytes cut = CutPositionFile();
  data.Write("ShrtStop.Ran", cut);
  const std::vector<std::string> found = LinesOf(Dralstat(data.path(), {"check"}));
  // R is read on the findings, Y on the question, and x on the screen with the result; the second
  // 7 runs the check again on the mended file.
  Keys({"7", "R", "Y", "x", "7"});
  EXPECT_FALSE(Run());
  EXPECT_NE(ShownRow(2, 2).find("C H E C K   T H E   F I L E S"), Bytes::npos);
  EXPECT_EQ(ShownRow(2, 4), ScreenRow({{2, " ShrtStop.Ran: record 3: partial record of 50 bytes at the end of the file"}}));
  EXPECT_EQ(ShownRow(2, 21), CentredLine("<R> Repair what can be mended: see what will change first"));
  EXPECT_EQ(ShownRow(3, 4), ScreenRow({{2, " Repair will make these changes:"}}));
  EXPECT_EQ(ShownRow(3, 21), CentredLine("Make these changes?  Press Y to repair, N to leave the files as they are"));
  EXPECT_EQ(ShownRow(4, 22), MessageRow("Repaired: the files now pass the check"));
  EXPECT_EQ(Row(4), ScreenRow({{2, " The data files are sound."}}));
  EXPECT_EQ(data.Read("ShrtStop.Ran.before-repair"), cut);
  // Two whole records of 112 bytes remain, without the 50 bytes at the end.
  EXPECT_EQ(data.Read("ShrtStop.Ran").size(), 224u);
  EXPECT_EQ(Dralstat(data.path(), {"check"}), "The data files are sound.\n");
  // These findings were taken before the repair, when the file held both the wrong total and the
  // cut record.
  EXPECT_EQ(found.back(), "2 problems found.");
}

TEST_F(SeasonToolsTest, NoLeavesTheFilesAsTheyAre) {
  const Bytes cut = CutPositionFile();
  data.Write("ShrtStop.Ran", cut);
  const auto season = SeasonFiles();
  Keys({"7", "R", "N"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(SeasonFiles(), season);
}

}  // namespace
