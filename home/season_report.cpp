/*
 * Builds the season report as code page 437 lines, with the line where each section starts so that
 * a screen can jump to it. The season is loaded and summarized first, while the findings made in
 * reading it gather as warnings. The report then takes the warnings, the title, the sections and
 * the notes, in that order.
 */
#include "home/season_report.h"

#include "text/cp437.h"
#include "season/check.h"

namespace home {

console::Bytes Cp437Text(std::string_view utf8) {
  console::Bytes out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The shift leaves the lead byte's own bits: 1F for two bytes, 0F for three, 07 for four. For
    // C3 A9 that is 3, and the next step makes (3 << 6) | 29 = E9, "é".
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (code >= 0x20 && code < 0x7F) {
      out += static_cast<char>(code);
    } else {
      const std::optional<unsigned char> byte = console::UnicodeToCp437(code);
      out += byte ? static_cast<char>(*byte) : '?';
    }
  }
  return out;
}

SeasonReport ReportOf(const std::string& folder, int width) {
  stats::Season season = stats::LoadSeason(folder);
  std::vector<std::string> warnings;
  for (const stats::Finding& f : stats::TextReadingFindings(season)) warnings.push_back(stats::FindingLine(f));
  // Set before Summarize, so that findings on record files opened during it are in `warnings` when
  // these are copied into the report below.
  season.onOpen = [&warnings](const stats::RecordFile& file) {
    for (const stats::Finding& f : stats::RecordReadingFindings(file)) warnings.push_back(stats::FindingLine(f));
  };
  std::vector<const stats::ReportSection*> sections;
  for (const ReportSection& entry : kReportSections) sections.push_back(stats::FindSection(entry.section));
  const stats::SeasonSummary summary = stats::Summarize(season, stats::NeedsOf(sections));
  SeasonReport report;
  for (const std::string& w : warnings) report.lines.push_back(Cp437Text("warning: " + w));
  if (!warnings.empty()) report.lines.emplace_back();
  const stats::LineSink sink = [&report](std::string_view line) { report.lines.push_back(Cp437Text(line)); };
  stats::TitleLines(static_cast<std::size_t>(width), sink);
  for (const stats::ReportSection* section : sections) {
    // Taken before the section writes, so it is the index of its first line, counting warnings and
    // title; entry i belongs to kReportSections[i].
    report.sectionLine.push_back(static_cast<int>(report.lines.size()));
    section->lines(summary, stats::ReportOptions{}, static_cast<std::size_t>(width), sink);
  }
  stats::NoteLines(static_cast<std::size_t>(width), sink);
  return report;
}

}  // namespace home
