#pragma once
// The commands of dralstat over one data folder, each writing to the streams it is given and
// returning the exit status: 0 done (a sound folder for check), 1 a problem found or an output
// that could not be written.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "season/data_folder.h"
#include "dralstat/export_tables.h"
#include "dralstat/output.h"
#include "dralstat/report_sections.h"

namespace stats {

// Finds the files of the folder and warns on err of what cannot be read, each record file as it
// is opened; the rest is still reported.
Season LoadWithWarnings(const std::string& folder, std::ostream& err);

// Writes to the output named by path; false, having said why, when it cannot be opened or
// written.
bool Deliver(const std::string& path, Streams& streams, const std::function<void(Output&)>& write);

struct ExportRequest {
  std::optional<Kind> kind;  // none: all kinds
  bool json = false;
  bool raw = false;
  bool bom = false;
  std::string output;  // a file (a folder for all kinds as CSV); "-" standard output
};

int ExportCommand(const std::string& folder, const ExportRequest& request, Streams& streams);
struct ReportRequest {
  int width = 80;
  std::string output = "-";  // a file, or "-" for standard output
  std::vector<std::string> sections;  // keys of ReportSections(); none: the standard ones
  std::optional<std::string> game;    // the box score of this game number instead
  ReportOptions options;
  bool paged = false;  // in pages for a printer (PagedLines), dated today
};

// Exit status 1 also for a game number no game has.
int ReportCommand(const std::string& folder, const ReportRequest& request, Streams& streams);
int HtmlCommand(const std::string& folder, const std::string& output, const ReportOptions& options, Streams& streams);
int CheckCommand(const std::string& folder, Streams& streams);

}  // namespace stats
