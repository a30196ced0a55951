#pragma once
// The commands of dralstat over one data folder, each writing to the streams it is given and
// returning the exit status: 0 done (a sound folder for check), 1 a problem found or an output
// that could not be written.
#include <optional>
#include <string>

#include "stats/export_tables.h"
#include "stats/output.h"

namespace stats {

struct ExportRequest {
  std::optional<Kind> kind;  // none: all kinds
  bool json = false;
  bool raw = false;
  bool bom = false;
  std::string output;  // a file (a folder for all kinds as CSV); "-" standard output
};

int ExportCommand(const std::string& folder, const ExportRequest& request, Streams& streams);
// output: a file, or "-" for standard output.
int ReportCommand(const std::string& folder, int width, const std::string& output, Streams& streams);
int HtmlCommand(const std::string& folder, const std::string& output, Streams& streams);
int CheckCommand(const std::string& folder, Streams& streams);

// True when path names one of the data files of folder (which a command must never overwrite),
// itself or through symbolic links.
bool IsDataFile(const std::string& folder, const std::string& path);

}  // namespace stats
