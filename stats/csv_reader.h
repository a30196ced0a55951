#pragma once
// CSV as RFC 4180 has it (the form the exports write and spreadsheets save), read by libcsv:
// fields separated by commas, quoted where they hold a comma, a quote or a line end, a quote
// inside doubled; lines ended by CR LF or LF; a byte-order mark at the start passed over; blank
// lines passed over. Blanks in a field are kept as they are.
#include <string>
#include <string_view>
#include <vector>

namespace stats {

struct CsvRow {
  int line;  // the line of the file it begins on, from 1
  std::vector<std::string> fields;
};

// The rows of the text; false, with the line in error, when a quoted field is never closed.
bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace stats
