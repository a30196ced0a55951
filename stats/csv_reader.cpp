#include "stats/csv_reader.h"

#include <csv.h>
#include <fmt/format.h>

namespace stats {

namespace {

// The parser's state between rows (libcsv's ROW_NOT_BEGUN).
constexpr int kRowNotBegun = 0;

struct Reading {
  std::vector<CsvRow>& rows;
  CsvRow row;
  int rowLine = 1;  // the line the row being read began on
};

void Field(void* bytes, std::size_t length, void* data) {
  Reading& reading = *static_cast<Reading*>(data);
  if (reading.row.fields.empty()) reading.row.line = reading.rowLine;
  reading.row.fields.emplace_back(static_cast<const char*>(bytes), length);
}

void RowEnd(int, void* data) {
  Reading& reading = *static_cast<Reading*>(data);
  if (reading.row.fields.empty()) reading.row.line = reading.rowLine;
  reading.rows.push_back(std::move(reading.row));
  reading.row = CsvRow{};
}

int NoSpaces(unsigned char) { return 0; }

}  // namespace

bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT_FINI) != 0) {
    error = "out of memory";
    return false;
  }
  // A blank is part of a field, as the programs' texts keep theirs.
  csv_set_space_func(&parser, NoSpaces);
  Reading reading{rows, {}, 1};
  bool read = true;
  // Line by line, so that each row knows the line it begins on.
  int line = 1;
  for (std::size_t at = 0; at < text.size() && read; ++line) {
    const std::size_t end = text.find('\n', at);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (parser.pstate == kRowNotBegun) reading.rowLine = line;
    read = csv_parse(&parser, text.data() + at, next - at, Field, RowEnd, &reading) == next - at;
    at = next;
  }
  if (!read || csv_fini(&parser, Field, RowEnd, &reading) != 0) {
    error = csv_error(&parser) == CSV_EPARSE ? fmt::format("line {}: a quoted field is not closed", reading.rowLine)
                                              : csv_strerror(csv_error(&parser));
    csv_free(&parser);
    return false;
  }
  csv_free(&parser);
  return true;
}

}  // namespace stats
