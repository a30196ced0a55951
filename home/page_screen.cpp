// Main-menu choice 6: the season page and the spreadsheets, as dralstat html and export write
// them, into a folder of the day inside the data folder.
#include <fmt/format.h>

#include <sstream>

#include "home/notices.h"
#include "home/screens.h"
#include "kit/screen_helpers.h"
#include "dralstat/commands.h"

namespace home {

namespace {

// "season-2026-12-24".
std::string FolderOfTheDay(const console::LocalTime& t) {
  return fmt::format("season-{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

}  // namespace

void WritePageAndSheets(HomeState& state) {
  console::Console& con = state.con();
  const std::string name = FolderOfTheDay(con.Now());
  const std::string folder = state.Folder() + "/" + name;
  ShowWorking(state.ui, "Writing the season page and spreadsheets...");
  std::ostringstream out, err;
  stats::Streams streams{out, err};
  stats::ExportRequest sheets;
  sheets.output = folder;
  // The folder is made by the export, the page written into it after.
  const bool done = stats::ExportCommand(state.Folder(), sheets, streams) == 0 &&
                    stats::HtmlCommand(state.Folder(), folder + "/season.html", stats::ReportOptions{}, streams) == 0;
  // What the commands say of their work: the files written ("dralstat: wrote PATH"), and why
  // they stopped.
  constexpr std::string_view kWrote = "dralstat: wrote ";
  std::vector<std::string> written;
  std::string why;
  std::istringstream lines(err.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kWrote)) {
      written.push_back(line.substr(line.rfind('/') + 1));
    } else if (why.empty()) {
      why = line.starts_with("dralstat: ") ? line.substr(10) : line;
    }
  }
  if (!done) {
    ShowRefusal(state.ui, "The season page and spreadsheets were not written:", why, "Not written");
    return;
  }
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "S E A S O N   P A G E");
  kit::CenterText(con, 5, "Written into " + name + "/ in the data folder:");
  int row = 7;
  for (const std::string& file : written)
    if (row <= 15) kit::CenterText(con, row++, file);
  kit::CenterText(con, 17, "Open season.html in a web browser, the .csv files in a spreadsheet.");
  kit::MessageAndWait(state.ui, "The season page and spreadsheets are written");
}

}  // namespace home
