#pragma once
// The season report as dralstat report writes it, in lines of code page 437 for the screen and
// the printer, with where each of its sections begins.
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "dralstat/report_sections.h"

namespace home {

// One section of the report: the key that shows it, its name on the key line, and the
// report's section (by its key in the season library) that it stands for.
struct ReportSection {
  char key;
  const char* name;
  const char* section;
};

// In the order of the library's sections, so that the screen is "dralstat report --all".
inline constexpr ReportSection kReportSections[] = {
    {'T', "Team", "team"},       {'B', "By position", "positions"}, {'N', "By name", "players"},
    {'P', "Pitchers", "pitchers"}, {'L', "Leaders", "leaders"},     {'G', "Games", "games"},
};

struct SeasonReport {
  std::vector<console::Bytes> lines;
  std::vector<int> sectionLine;  // per kReportSections entry, the line its title stands on; -1: none
};

// The report of the folder's season at the line width, every section ("dralstat report --all"),
// what cannot be read named first.
SeasonReport ReportOf(const std::string& folder, int width);

// A text in UTF-8 as code page 437; a character the code page lacks shows as "?".
console::Bytes Cp437Text(std::string_view utf8);

}  // namespace home
