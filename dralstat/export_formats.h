#pragma once
// Rows of a table written as they are formed, as CSV (RFC 4180: CR LF line ends, a header row,
// fields quoted where they hold a comma, a quote or a line end; a text a spreadsheet would take
// for a formula written as text) or as a JSON array of objects, indented as a document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/sheet_cells.h"

namespace stats {

struct ExportFormat {
  bool json = false;
  bool raw = false;  // every field as its stored text instead of texts trimmed and figures as numbers
  bool bom = false;  // CSV: the byte-order mark first, for spreadsheets that need it to read UTF-8
  int depth = 0;     // JSON: how deep the table's array stands in the document
};

class RowWriter {
 public:
  RowWriter(const ExportFormat& format, const std::vector<std::string>& columns);

  // Each appends to out. Between BeginRow and EndRow every column is written once, in order,
  // each with its separator (so that the text of a run of cells is the same wherever it stands).
  void BeginTable(std::string& out) const;
  void BeginRow(std::string& out, bool first) const;
  void EndRow(std::string& out) const;
  void EndTable(std::string& out, bool anyRow) const;

  // A text field as stored (code page 437).
  void Text(std::string& out, std::size_t column, std::string_view stored) const;
  // A figure as stored: its value, or its stored text when raw.
  void Figure(std::string& out, std::size_t column, std::string_view stored) const;
  // An innings figure as stored: innings and outs ("6.1"), then the outs (19) in the next column.
  void Innings(std::string& out, std::size_t column, std::string_view stored) const;
  // A count the tool gives (a record number).
  void Count(std::string& out, std::size_t column, int64_t value) const;
  // A text the tool forms, in UTF-8 already.
  void Utf8Text(std::string& out, std::size_t column, std::string_view text) const;
  // A ratio as decimals ("0.313"), a number; "-" (no divisor) as an empty cell, null in JSON.
  void Decimal(std::string& out, std::size_t column, std::string_view decimals) const;
  // A whole number read from a text file, with the text it was read from.
  void Whole(std::string& out, std::size_t column, int64_t value, std::string_view stored) const;

 private:
  void Separator(std::string& out, std::size_t column) const;
  // The text in scratch_ as a string value; guarded: begun with the text mark (CSV).
  void TextValue(std::string& out, bool guarded) const;
  // The stored text as a string value, guarded unless it is a number.
  void RawValue(std::string& out, std::string_view stored) const;
  void FigureValue(std::string& out, std::string_view stored) const;
  ExportFormat format_;
  std::vector<std::string> columns_;
  std::vector<std::string> prefixes_;  // JSON: what goes before each column's value
  std::string rowStart_, firstRowStart_, rowEnd_, tableEnd_;
  mutable std::string scratch_;
};

}  // namespace stats
