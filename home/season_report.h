#pragma once
// The season report as dralstat report writes it, in lines of code page 437 for the screen and
// the printer, with where each of its sections begins.
#include <string>
#include <string_view>
#include <vector>

#include "console/text.h"
#include "stats/report_tables.h"

namespace home {

// One section of the report: the key that shows it, its name on the key line, and the table
// whose title heads it.
struct ReportSection {
  char key;
  const char* name;
  stats::ReportTable (*table)(const stats::SeasonFigures&);
};

inline constexpr ReportSection kReportSections[] = {
    {'T', "Team", stats::TeamTable},
    {'B', "Batting by position", stats::BattingTable},
    {'P', "Pitching", stats::PitchingTable},
};

struct SeasonReport {
  std::vector<console::Bytes> lines;
  std::vector<int> sectionLine;  // per kReportSections entry, the line its title stands on; -1: none
};

// The report of the folder's season at the line width, what cannot be read named first.
SeasonReport ReportOf(const std::string& folder, int width);

// A text in UTF-8 as code page 437; a character the code page lacks shows as "?".
console::Bytes Cp437Text(std::string_view utf8);

}  // namespace home
