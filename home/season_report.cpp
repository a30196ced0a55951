#include "home/season_report.h"

#include "console/cp437.h"
#include "stats/check.h"
#include "stats/text_report.h"

namespace home {

console::Bytes Cp437Text(std::string_view utf8) {
  console::Bytes out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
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
  season.onOpen = [&warnings](const stats::RecordFile& file) {
    for (const stats::Finding& f : stats::RecordReadingFindings(file)) warnings.push_back(stats::FindingLine(f));
  };
  const stats::SeasonFigures figures = stats::FiguresOf(season);
  SeasonReport report;
  for (const std::string& w : warnings) report.lines.push_back(Cp437Text("warning: " + w));
  if (!warnings.empty()) report.lines.emplace_back();
  const std::string text = stats::TextReport(figures, width);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    report.lines.push_back(Cp437Text(std::string_view(text).substr(at, end - at)));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  for (const ReportSection& section : kReportSections) {
    const console::Bytes title = Cp437Text(section.table(figures).title);
    int found = -1;
    for (std::size_t n = 0; n < report.lines.size() && found < 0; ++n)
      if (report.lines[n] == title) found = static_cast<int>(n);
    report.sectionLine.push_back(found);
  }
  return report;
}

}  // namespace home
