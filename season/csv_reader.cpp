/*
 * Turns CSV text, fed in pieces of any size, into rows handed to a callback. Feed passes the text
 * to libcsv line by line; libcsv calls back through OnField and OnRowEnd, which fill row_ and pass
 * it on. Finish must follow the last piece, as a final row without a line end is completed there.
 */
#include "season/csv_reader.h"

#include <fmt/format.h>

namespace stats {

namespace {

// The parser's state between rows (libcsv's ROW_NOT_BEGUN).
constexpr int kRowNotBegun = 0;

void OnField(void* bytes, std::size_t length, void* reader) {
  // The last argument is the this pointer that Feed and Finish give to libcsv.
  static_cast<CsvReader*>(reader)->Field(static_cast<const char*>(bytes), length);
}

void OnRowEnd(int, void* reader) { static_cast<CsvReader*>(reader)->RowEnd(); }

int NoSpaces(unsigned char) { return 0; }

}  // namespace

CsvReader::CsvReader(std::function<void(const CsvRow&)> each) : each_(std::move(each)) {
  // With this option csv_fini reports a quoted field left open instead of accepting it as it
  // stands.
  csv_init(&parser_, CSV_STRICT_FINI);
  // A blank is part of a field, as the programs' texts keep theirs.
  csv_set_space_func(&parser_, NoSpaces);
}

CsvReader::~CsvReader() { csv_free(&parser_); }

void CsvReader::Field(const char* bytes, std::size_t length) {
  if (fields_ == 0) row_.line = rowLine_;
  // Rows share one set of strings, whose memory is used again; fields_ tells how many belong to
  // the current row, and RowEnd cuts off those left from a longer one.
  if (fields_ == row_.fields.size()) row_.fields.emplace_back();
  row_.fields[fields_++].assign(bytes, length);
}

void CsvReader::RowEnd() {
  if (fields_ == 0) row_.line = rowLine_;
  row_.fields.resize(fields_);
  each_(row_);
  fields_ = 0;
}

std::string CsvReader::Error() const {
  return csv_error(const_cast<csv_parser*>(&parser_)) == CSV_EPARSE
             ? fmt::format("line {}: a quoted field is not closed", rowLine_)
             : csv_strerror(csv_error(const_cast<csv_parser*>(&parser_)));
}

bool CsvReader::Feed(std::string_view bytes, std::string& error) {
  if (!started_ && !bytes.empty()) {
    // Looked for once, at the front of the first piece that is not empty; the same bytes later on
    // are data.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    started_ = true;
  }
  // A line at a time, so that each row knows the line it begins on.
  while (!bytes.empty()) {
    if (lineStart_ && parser_.pstate == kRowNotBegun) rowLine_ = line_;
    const std::size_t end = bytes.find('\n');
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    if (csv_parse(&parser_, bytes.data(), length, OnField, OnRowEnd, this) != length) {
      error = Error();
      return false;
    }
    lineStart_ = end != std::string_view::npos;
    if (lineStart_) ++line_;
    bytes.remove_prefix(length);
  }
  return true;
}

bool CsvReader::Finish(std::string& error) {
  if (csv_fini(&parser_, OnField, OnRowEnd, this) != 0) {
    error = Error();
    return false;
  }
  return true;
}

}  // namespace stats
