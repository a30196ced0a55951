#pragma once
// Tables of the plain-text report laid out to a line width, a line at a time. Every figure
// column is as wide as its widest value and a blank, so that no two figures ever touch; a
// table too wide for the line is wrapped, its figure columns continued in further blocks under
// the labels again.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dralstat/report_tables.h"

namespace stats {

// The narrowest line width a report can be asked for.
constexpr int kNarrowestReport = 20;

// Takes each line of a report, without its line end.
using LineSink = std::function<void(std::string_view line)>;

// A table whose rows are formed when they are laid out (twice: once for the widths), so that a
// long one never stands in memory whole.
struct TableSource {
  std::string title;
  std::vector<ReportColumn> columns;  // the first is the label
  std::size_t rows = 0;
  // The texts of row n (from 0), one per column.
  std::function<void(std::size_t n, std::vector<std::string>& cells)> row;
  // False: the lines no wider than the longest label and the figures need (within the width).
  bool fill = true;
};

TableSource SourceOf(const ReportTable& table);

// The title, the headings and a rule, the rows, and a blank line. Precondition:
// width >= kNarrowestReport.
void TableLines(const TableSource& table, std::size_t width, const LineSink& sink);

// Words run into lines of at most width characters (a longer word stands alone).
void WrappedLines(std::string_view text, std::size_t width, const LineSink& sink);

// Counts UTF-8 characters, not bytes, so that names beyond ASCII line up.
std::size_t Characters(std::string_view text);

}  // namespace stats
