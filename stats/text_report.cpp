#include "stats/text_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "stats/report_tables.h"

namespace stats {

namespace {

// Below this much room for the labels beside every figure column, a table is wrapped; from it
// on, a longer label is cut to the room.
constexpr std::size_t kLeastLabelRoom = 9;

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

void EndLine(std::string& out, std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  out += text + '\n';
}

struct Block {
  std::size_t first, last;  // figure columns, both included
};

// Figure columns from `first` on, as many as fit beside labels of `label` characters.
std::vector<Block> Blocks(const std::vector<std::size_t>& widths, std::size_t label, std::size_t width) {
  std::vector<Block> blocks;
  std::size_t c = 1;
  while (c < widths.size()) {
    Block block{c, c};
    std::size_t used = label + widths[c];
    while (block.last + 1 < widths.size() && used + widths[block.last + 1] <= width) used += widths[++block.last];
    blocks.push_back(block);
    c = block.last + 1;
  }
  return blocks;
}

void AppendTable(std::string& out, const ReportTable& table, std::size_t width) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> headings;
  for (const ReportColumn& column : table.columns) headings.push_back(column.heading);
  lines.push_back(headings);
  lines.insert(lines.end(), table.rows.begin(), table.rows.end());

  std::vector<std::size_t> widths(table.columns.size(), 0);
  std::size_t figures = 0, longest = 0, widest = 0;
  for (std::size_t c = 1; c < widths.size(); ++c) {
    widths[c] = static_cast<std::size_t>(table.columns[c].width);
    for (const std::vector<std::string>& line : lines) widths[c] = std::max(widths[c], Characters(line[c]) + 1);
    figures += widths[c];
    widest = std::max(widest, widths[c]);
  }
  // Wrapped, the label column is as wide as the longest label of at most half the line; a longer
  // one stands on a line of its own.
  for (const std::vector<std::string>& line : lines)
    if (Characters(line[0]) <= width / 2) longest = std::max(longest, Characters(line[0]));

  out += table.title + '\n';
  const std::string rule(width, '-');
  if (figures + kLeastLabelRoom <= width) {
    const std::size_t label = width - figures;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      std::string text = Cut(lines[n][0], label);
      for (std::size_t c = 1; c < widths.size(); ++c) text += fmt::format("{:>{}}", lines[n][c], widths[c]);
      EndLine(out, text);
      if (n == 0) out += rule + '\n';
    }
    out += '\n';
    return;
  }
  // Wrapped: the labels whole, a long one on a line of its own and its figures on the next.
  const std::size_t label = std::min(longest, width > widest ? width - widest : 0);
  for (const Block& block : Blocks(widths, label, width)) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::string& name = lines[n][0];
      std::string text;
      if (Characters(name) > label) {
        EndLine(out, name);
        text = std::string(label, ' ');
      } else {
        text = Cut(name, label);
      }
      for (std::size_t c = block.first; c <= block.last; ++c) text += fmt::format("{:>{}}", lines[n][c], widths[c]);
      EndLine(out, text);
      if (n == 0) out += rule + '\n';
    }
    out += '\n';
  }
}

}  // namespace

std::string TextReport(const SeasonFigures& figures, int width) {
  std::string out;
  const std::string title = "SEASON REPORT";
  const std::size_t w = static_cast<std::size_t>(width);
  out += std::string((w - title.size()) / 2, ' ') + title + "\n\n";
  AppendTable(out, TeamTable(figures), w);
  AppendTable(out, BattingTable(figures), w);
  AppendTable(out, PitchingTable(figures), w);
  // The closing note, its words wrapped to the width.
  std::string line;
  for (const char* word : {"A", "ratio", "without", "a", "divisor", "(no", "at-bats,", "no", "innings)", "shows", "\"-\"."}) {
    if (!line.empty() && line.size() + 1 + std::string_view(word).size() > w) {
      out += line + '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  out += line + '\n';
  return out;
}

}  // namespace stats
