/*
 * Appends the rows of a table to a string, as CSV or as JSON. The constructor prepares the
 * punctuation for the format and depth, so the row methods mostly join ready pieces. A table is
 * written as BeginTable, then BeginRow, the values in column order and EndRow for each row, then
 * EndTable. The value methods put the separator before the value themselves. Text passes through
 * the shared scratch_, so one writer can't serve two threads at once.
 */
#include "dralstat/export_formats.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "text/numbers.h"
#include "season/field_text.h"
#include "season/figure_value.h"
#include "season/innings.h"

namespace stats {

namespace {

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(2 * depth), ' '); }

// As a JSON document escapes a string: the quote, the backslash and the control characters.
void AppendJsonString(std::string& out, std::string_view text) {
  // plain marks the start of the run not yet copied, so ordinary text is appended in whole
  // stretches.
  out += '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The unsigned byte matters: as negative chars, bytes from 0x80 up would count as control
    // characters. They pass unchanged, so the text must already be UTF-8.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
    }
  }
  out.append(text.substr(plain));
  out += '"';
}

void AppendCsvField(std::string& out, std::string_view text, bool guarded) {
  // A field is quoted only when it holds a comma, a quote or a line break, or when it is guarded.
  // Quotes inside are doubled: 5" becomes "5""".
  if (!guarded && text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(text);
    return;
  }
  out += '"';
  if (guarded) out += kTextMark;
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A value past the exact forms, as the documents have always written it.
void AppendOtherNumber(std::string& out, double value, bool json) {
  if (!json) {
    out += NumberText(value);
  } else if (std::nearbyint(value) == value && std::fabs(value) < 9e15) {
    fmt::format_to(std::back_inserter(out), "{}", static_cast<long long>(value));
  } else {
    out += nlohmann::json(value).dump();
  }
}

}  // namespace

// For JSON at depth 0 the first field's prefix is a line break, four spaces, the quoted name and a
// colon; later ones begin with a comma. CSV sets no row start and no table end.
RowWriter::RowWriter(const ExportFormat& format, const std::vector<std::string>& columns)
    : format_(format), columns_(columns) {
  const int d = format.depth;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (format.json) {
      std::string prefix = (c == 0 ? "\n" : ",\n") + Indent(d + 2);
      AppendJsonString(prefix, columns[c]);
      prefixes_.push_back(prefix + ": ");
    } else {
      prefixes_.push_back(c == 0 ? "" : ",");
    }
  }
  if (format.json) {
    firstRowStart_ = "\n" + Indent(d + 1) + "{";
    rowStart_ = ",\n" + Indent(d + 1) + "{";
    rowEnd_ = "\n" + Indent(d + 1) + "}";
    tableEnd_ = "\n" + Indent(d) + "]";
  } else {
    rowEnd_ = "\r\n";
  }
}

void RowWriter::BeginTable(std::string& out) const {
  if (format_.json) {
    out += '[';
    return;
  }
  // The mark has to be the first bytes of the file, ahead of the header row.
  if (format_.bom) out += "\xEF\xBB\xBF";
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    out += prefixes_[c];
    AppendCsvField(out, columns_[c], false);
  }
  out += "\r\n";
}

// The caller says which row is the first; in JSON the others begin with a comma.
void RowWriter::BeginRow(std::string& out, bool first) const { out += first ? firstRowStart_ : rowStart_; }
void RowWriter::EndRow(std::string& out) const { out += rowEnd_; }
void RowWriter::EndTable(std::string& out, bool anyRow) const {
  // A table without rows closes at once and reads "[]".
  if (format_.json) out += anyRow ? tableEnd_ : "]";
}

void RowWriter::Separator(std::string& out, std::size_t column) const { out += prefixes_[column]; }

// Takes its text from scratch_, which the caller must have filled; guarded matters for CSV alone.
void RowWriter::TextValue(std::string& out, bool guarded) const {
  if (format_.json) {
    AppendJsonString(out, scratch_);
  } else {
    AppendCsvField(out, scratch_, guarded);
  }
}

void RowWriter::RawValue(std::string& out, std::string_view stored) const {
  scratch_.clear();
  AppendRawText(scratch_, stored);
  // Stored text that reads as a number goes without the mark, even where NeedsTextMark asks for
  // one.
  TextValue(out, NeedsTextMark(scratch_) && !ReadFigure(stored).number);
}

void RowWriter::Text(std::string& out, std::size_t column, std::string_view stored) const {
  Separator(out, column);
  scratch_.clear();
  if (format_.raw) {
    AppendRawText(scratch_, stored);
  } else {
    AppendShownText(scratch_, stored);
  }
  TextValue(out, NeedsTextMark(scratch_));
}

void RowWriter::Utf8Text(std::string& out, std::size_t column, std::string_view text) const {
  Separator(out, column);
  scratch_.assign(text);
  TextValue(out, NeedsTextMark(scratch_));
}

void RowWriter::Decimal(std::string& out, std::size_t column, std::string_view decimals) const {
  Separator(out, column);
  // "-" stands for no value: null in JSON, an empty field in CSV. Other text is written unquoted,
  // so it must already be a valid JSON number.
  if (decimals == "-") {
    if (format_.json) out += "null";
    return;
  }
  out.append(decimals);
}

void RowWriter::FigureValue(std::string& out, std::string_view stored) const {
  const stats::FigureValue value = ReadFigure(stored);
  // milli is used only for a plain figure and keeps it exact; other values go through a double.
  if (value.plain) {
    AppendMilli(out, value.milli);
  } else {
    AppendOtherNumber(out, console::NumberValue(stored), format_.json);
  }
}

void RowWriter::Figure(std::string& out, std::size_t column, std::string_view stored) const {
  Separator(out, column);
  if (format_.raw) {
    RawValue(out, stored);
  } else {
    FigureValue(out, stored);
  }
}

// Fills two columns, the innings and then the outs, so the column list needs both side by side.
void RowWriter::Innings(std::string& out, std::size_t column, std::string_view stored) const {
  const stats::Innings innings = InningsOf(stored);
  Separator(out, column);
  if (format_.raw) {
    RawValue(out, stored);
  } else if (innings.inThirds) {
    out += InningsText(innings.milliOuts);
  } else {
    FigureValue(out, stored);
  }
  Separator(out, column + 1);
  // Raw JSON gives values as strings, so the number gets its quotes by hand.
  if (format_.raw && format_.json) out += '"';
  AppendMilli(out, innings.milliOuts);
  if (format_.raw && format_.json) out += '"';
}

void RowWriter::Count(std::string& out, std::size_t column, int64_t value) const {
  Separator(out, column);
  if (format_.raw && format_.json) out += '"';
  fmt::format_to(std::back_inserter(out), "{}", value);
  if (format_.raw && format_.json) out += '"';
}

void RowWriter::Whole(std::string& out, std::size_t column, int64_t value, std::string_view stored) const {
  // Only the raw branch writes the separator, because Count writes its own.
  if (format_.raw) {
    Separator(out, column);
    RawValue(out, stored);
  } else {
    Count(out, column, value);
  }
}

}  // namespace stats
