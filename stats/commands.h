#pragma once
// The commands of dralstat over one data folder, each writing to the streams it is given and
// returning the exit status: 0 done (a sound folder for check), 1 a problem found or a file
// that could not be written.
#include <optional>
#include <ostream>
#include <string>

#include "stats/export_tables.h"

namespace stats {

struct ExportRequest {
  std::optional<Kind> kind;  // none: all kinds
  bool json = false;
  bool raw = false;
  std::string output;  // a file (a folder for all kinds as CSV); empty: out
};

int ExportCommand(const std::string& folder, const ExportRequest& request, std::ostream& out, std::ostream& err);
int ReportCommand(const std::string& folder, int width, std::ostream& out, std::ostream& err);
int HtmlCommand(const std::string& folder, const std::string& output, std::ostream& out, std::ostream& err);
int CheckCommand(const std::string& folder, std::ostream& out, std::ostream& err);

// True when path names one of the data files of folder (which a command must never overwrite).
bool IsDataFile(const std::string& folder, const std::string& path);

}  // namespace stats
