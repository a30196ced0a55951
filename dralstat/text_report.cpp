#include "dralstat/text_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "dralstat/report_tables.h"

namespace stats {

namespace {

// Below this much room for the labels beside every figure column, a table is wrapped.
constexpr std::size_t kLeastLabelRoom = 9;

std::string Cut(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80 && n++ == width) break;
    out += text[i];
  }
  return out + std::string(width - std::min(width, Characters(out)), ' ');
}

void RightAligned(std::string& out, const std::string& text, std::size_t width) {
  const std::size_t n = Characters(text);
  if (n < width) out.append(width - n, ' ');
  out += text;
}

// The text of a column that gives way, in pieces of at most `room` characters each broken
// after a '/' ("C/1B/" and "SS"); a piece without a '/' to break at stays whole.
std::vector<std::string> BrokenAfterSlashes(const std::string& text, std::size_t room) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (Characters(text.substr(at)) > room) {
    std::size_t end = at, next;
    while ((next = text.find('/', end)) != std::string::npos && Characters(text.substr(at, next + 1 - at)) <= room)
      end = next + 1;
    if (end == at) break;
    pieces.push_back(text.substr(at, end - at));
    at = end;
  }
  pieces.push_back(text.substr(at));
  return pieces;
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

}  // namespace

std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TableSource SourceOf(const ReportTable& table) {
  return {table.title, table.columns, table.rows.size(),
          [&table](std::size_t n, std::vector<std::string>& cells) { cells = table.rows[n]; }};
}

void TableLines(const TableSource& table, std::size_t lineWidth, const LineSink& sink) {
  std::size_t width = lineWidth;
  std::vector<std::string> headings, cells;
  for (const ReportColumn& column : table.columns) headings.push_back(column.heading);
  // Line 0 is the headings, line n + 1 row n; valid until the next call.
  auto line = [&](std::size_t n) -> const std::vector<std::string>& {
    if (n == 0) return headings;
    table.row(n - 1, cells);
    return cells;
  };
  const std::size_t lines = table.rows + 1;

  std::vector<std::size_t> widths(table.columns.size(), 0);
  std::size_t figures = 0, longest = 0, widest = 0, longestOfAll = 0;
  for (std::size_t c = 1; c < widths.size(); ++c) widths[c] = static_cast<std::size_t>(table.columns[c].width);
  for (std::size_t n = 0; n < lines; ++n) {
    const std::vector<std::string>& texts = line(n);
    for (std::size_t c = 1; c < widths.size(); ++c) widths[c] = std::max(widths[c], Characters(texts[c]) + 1);
    // Wrapped, the label column is as wide as the longest label of at most half the line; a
    // longer one stands on a line of its own.
    if (Characters(texts[0]) <= width / 2) longest = std::max(longest, Characters(texts[0]));
    longestOfAll = std::max(longestOfAll, Characters(texts[0]));
  }
  for (std::size_t c = 1; c < widths.size(); ++c) {
    figures += widths[c];
    widest = std::max(widest, widths[c]);
  }
  if (!table.fill) width = std::min(width, std::max(longestOfAll + figures, figures + kLeastLabelRoom));

  sink(table.title);
  const std::string rule(width, '-');
  std::string text;
  auto end = [&] {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    sink(text);
  };
  // A column that gives way lends the labels what it can spare; labels are never cut.
  std::size_t label = width >= figures ? width - figures : 0, yielding = 0;
  for (std::size_t c = 1; c < widths.size(); ++c)
    if (table.columns[c].yields) yielding = c;
  if (yielding != 0 && longestOfAll > label && figures + kLeastLabelRoom <= width) {
    const std::size_t least = Characters(table.columns[yielding].heading) + 1;
    const std::size_t spare = widths[yielding] > least ? widths[yielding] - least : 0;
    const std::size_t lent = std::min(spare, longestOfAll - label);
    if (label + lent >= longestOfAll) {
      widths[yielding] -= lent;
      label += lent;
    }
  }
  if (figures + kLeastLabelRoom <= width && longestOfAll <= label) {
    for (std::size_t n = 0; n < lines; ++n) {
      const std::vector<std::string>& texts = line(n);
      std::vector<std::string> pieces{yielding != 0 ? texts[yielding] : ""};
      if (yielding != 0) pieces = BrokenAfterSlashes(texts[yielding], widths[yielding] - 1);
      text = Cut(texts[0], label);
      for (std::size_t c = 1; c < widths.size(); ++c) RightAligned(text, c == yielding ? pieces[0] : texts[c], widths[c]);
      end();
      for (std::size_t p = 1; p < pieces.size(); ++p) {
        text = std::string(label, ' ');
        for (std::size_t c = 1; c < yielding; ++c) text.append(widths[c], ' ');
        RightAligned(text, pieces[p], widths[yielding]);
        end();
      }
      if (n == 0) sink(rule);
    }
    sink("");
    return;
  }
  // Wrapped: the labels whole, a long one on a line of its own and its figures on the next.
  label = std::min(longest, width > widest ? width - widest : 0);
  for (const Block& block : Blocks(widths, label, width)) {
    for (std::size_t n = 0; n < lines; ++n) {
      const std::vector<std::string>& texts = line(n);
      const std::string& name = texts[0];
      if (Characters(name) > label) {
        text = name;
        end();
        text = std::string(label, ' ');
      } else {
        text = Cut(name, label);
      }
      for (std::size_t c = block.first; c <= block.last; ++c) RightAligned(text, texts[c], widths[c]);
      end();
      if (n == 0) sink(rule);
    }
    sink("");
  }
}

void WrappedLines(std::string_view text, std::size_t width, const LineSink& sink) {
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::string_view word = text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
    at = space == std::string_view::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    if (!line.empty() && Characters(line) + 1 + Characters(word) > width) {
      sink(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) sink(line);
}

}  // namespace stats
