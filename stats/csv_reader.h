#pragma once
// CSV as RFC 4180 has it (the form the exports write): fields separated by commas, quoted
// where they hold a comma, a quote or a line end, a quote inside doubled; lines ended by CR LF
// or LF; a byte-order mark at the start passed over.
#include <string>
#include <string_view>
#include <vector>

namespace stats {

using CsvRow = std::vector<std::string>;

// The rows of the text; false, with the line in error, when a quoted field is never closed.
bool ReadCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace stats
