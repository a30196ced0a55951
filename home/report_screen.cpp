// Main-menu choices 4 and 5: the season report in a view that scrolls, and on the printer.
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "console/key_codes.h"
#include "home/notices.h"
#include "home/screens.h"
#include "home/scroll_view.h"
#include "home/season_report.h"
#include "kit/print_lines.h"
#include "kit/print_wait.h"
#include "kit/screen_helpers.h"
#include "dralstat/paged_report.h"

namespace home {

namespace {

namespace keys = console::keys;

// The screen's report is as wide as the work area; the printed one as dralstat writes it.
constexpr int kScreenWidth = 78, kPrinterWidth = 80;

// The key line of the sections that have a place in the report, such as "<T> Team  <B> By
// position". Entry i of the table and of sectionLine describe the same section, so both must keep
// one order.
std::string SectionKeys(const SeasonReport& report) {
  std::string line;
  for (std::size_t i = 0; i < std::size(kReportSections); ++i) {
    if (report.sectionLine[i] < 0) continue;
    if (!line.empty()) line += "  ";
    line += fmt::format("<{}> {}", kReportSections[i].key, kReportSections[i].name);
  }
  return line;
}

void ShowWhere(console::Console& con, const ScrollView& view) {
  const int count = static_cast<int>(view.lines.size());
  const int last = std::min(count, view.first + view.rows);
  kit::ClearRows(con, 22, 22, 1, 80);
  kit::CenterText(con, 22, fmt::format("<Up> <Down> <PgUp> <PgDn> <Home> <End>   lines {}-{} of {}", view.first + 1,
                                       last, count));
}

}  // namespace

void ShowSeasonReport(HomeState& state) {
  console::Console& con = state.con();
  // Read once before the loop: the keys move over this copy, and changed files show only when the
  // screen is opened again.
  const SeasonReport report = ReportOf(state.Folder(), kScreenWidth);
  ScrollView view;
  view.lines = report.lines;
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "S E A S O N   R E P O R T");
  for (;;) {
    // Drawn anew after each key, which also brings back the key lines a message has covered.
    DrawScrollView(con, view);
    kit::CenterText(con, 21, SectionKeys(report));
    ShowWhere(con, view);
    kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu");
    kit::WaitKeyWithClock(state.ui);
    const console::Bytes& key = state.ui.LastKey;
    if (key == keys::kEsc) return;
    // A moving key counts as handled even at either end, where nothing moves, so it brings no
    // message.
    if (ScrollByKey(view, key)) continue;
    bool section = false;
    for (std::size_t i = 0; i < std::size(kReportSections); ++i) {
      if (key.size() == 1 && key[0] == kReportSections[i].key && report.sectionLine[i] >= 0) {
        ScrollTo(view, report.sectionLine[i]);
        section = true;
      }
    }
    if (!section) kit::MessageAndWait(state.ui, "Press a section's letter, the arrows or <Esc>");
  }
}

void PrintSeasonReport(HomeState& state) {
  console::Console& con = state.con();
  // In pages, as dralstat report --all --paged makes them, dated by the clock of the screen.
  const console::LocalTime now = con.Now();
  auto paging = std::make_shared<stats::PagedReport>(
      stats::PagedReport{kPrinterWidth, fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day)});
  std::vector<std::vector<console::Bytes>> pages;
  const stats::LineSink toPages = stats::PagedLines(paging, [&](std::string_view line) {
    if (pages.size() < static_cast<std::size_t>(paging->pages)) pages.emplace_back();
    pages.back().emplace_back(line);
  });
  for (const console::Bytes& line : ReportOf(state.Folder(), kPrinterWidth).lines) toPages(line);
  // A page at a time, each taken by the printer before the next is sent, so that Esc is seen
  // while a slow printer prints.
  const bool printed = kit::PrintWhole(state.ui, [&] {
    for (std::size_t p = 0; p < pages.size(); ++p) {
      ShowWorking(state.ui, fmt::format("Printing page {} of {} of the season report...", p + 1, pages.size()));
      for (const console::Bytes& line : pages[p]) kit::PrintLine(con, 1, line);
      kit::WaitForPrinterUnlessEsc(state.ui);
    }
  });
  kit::MessageAndWait(state.ui, printed ? fmt::format("Printed {} page{}", pages.size(), pages.size() == 1 ? "" : "s")
                                        : "Printing stopped");
}

}  // namespace home
