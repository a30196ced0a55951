#pragma once
// The sections of the season report, each forming its lines from the season at a line width,
// apart from where they are written: the plain-text report prints them, a program that shows
// the season on a screen pages through them. A section names what of the season it needs, so
// that the files are gone through once for all the sections asked for.
#include <cstdint>
#include <span>
#include <string>

#include "season/leaders.h"
#include "season/season_summary.h"
#include "dralstat/text_report.h"

namespace stats {

struct ReportOptions {
  Qualifiers qualifiers;
};

struct ReportSection {
  const char* key;    // "team", "positions", "players", "pitchers", "leaders", "games"
  const char* title;  // as a screen lists it
  SummaryParts needs;
  // Every line of the section, the last of them blank.
  void (*lines)(const SeasonSummary& season, const ReportOptions& options, std::size_t width, const LineSink& sink);
};

// Every section, in the order a screen lists them.
std::span<const ReportSection> ReportSections();
// The section of the key; null when there is none.
const ReportSection* FindSection(std::string_view key);
// The sections the plain report shows when none is asked for.
inline constexpr const char* kStandardSections[] = {"team", "positions", "players", "pitchers"};

// What the sections need together.
SummaryParts NeedsOf(std::span<const ReportSection* const> sections);

// The report's first lines: its title centred, then a blank line.
void TitleLines(std::size_t width, const LineSink& sink);
// The closing note on the ratios without a divisor.
void NoteLines(std::size_t width, const LineSink& sink);

}  // namespace stats
