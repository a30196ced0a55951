#include "stats/text_report.h"

#include <fmt/format.h>

#include "stats/report_tables.h"

namespace stats {

namespace {

// Counts UTF-8 characters, not bytes, so that names beyond ASCII line up.
std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Cut(const std::string& text, std::size_t width) {
  std::string out;
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80 && n++ == width) break;
    out += text[i];
  }
  return out + std::string(width - std::min(width, Characters(out)), ' ');
}

void AppendTable(std::string& out, const ReportTable& table, int width) {
  int figures = 0;
  for (std::size_t c = 1; c < table.columns.size(); ++c) figures += table.columns[c].width;
  const std::size_t label = static_cast<std::size_t>(width - figures);
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text = Cut(cells[0], label);
    for (std::size_t c = 1; c < cells.size(); ++c)
      text += fmt::format("{:>{}}", cells[c], table.columns[c].width);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + '\n';
  };
  out += table.title + '\n';
  std::vector<std::string> headings;
  for (const ReportColumn& column : table.columns) headings.push_back(column.heading);
  line(headings);
  out += std::string(static_cast<std::size_t>(width), '-') + '\n';
  for (const std::vector<std::string>& row : table.rows) line(row);
  out += '\n';
}

}  // namespace

std::string TextReport(const SeasonFigures& figures, int width) {
  std::string out;
  const std::string title = "SEASON REPORT";
  out += std::string(static_cast<std::size_t>(width - static_cast<int>(title.size())) / 2, ' ') + title + "\n\n";
  AppendTable(out, TeamTable(figures), width);
  AppendTable(out, BattingTable(figures), width);
  AppendTable(out, PitchingTable(figures), width);
  out += "A ratio without a divisor (no at-bats, no innings) shows \"-\".\n";
  return out;
}

}  // namespace stats
