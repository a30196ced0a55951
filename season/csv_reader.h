#pragma once
// CSV as RFC 4180 has it (the form the exports write and spreadsheets save), read by libcsv a
// piece at a time, each row handed on as soon as it is whole: fields separated by commas,
// quoted where they hold a comma, a quote or a line end, a quote inside doubled; lines ended by
// CR LF or LF; a byte-order mark at the start passed over; blank lines passed over. Blanks in a
// field are kept as they are.
#include <csv.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

struct CsvRow {
  int line = 0;  // the line of the file it begins on, from 1
  std::vector<std::string> fields;
};

class CsvReader {
 public:
  // each: called with every row; the row is valid until it returns.
  explicit CsvReader(std::function<void(const CsvRow&)> each);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // The next bytes of the text; false, with the line in error, when they cannot be read.
  bool Feed(std::string_view bytes, std::string& error);
  // After the last bytes; false, with the line in error, when a quoted field is never closed.
  bool Finish(std::string& error);

  // Called by the parser.
  void Field(const char* bytes, std::size_t length);
  void RowEnd();

 private:
  std::string Error() const;
  std::function<void(const CsvRow&)> each_;
  csv_parser parser_;
  CsvRow row_;
  std::size_t fields_ = 0;  // of row_.fields, those of the row being read
  int line_ = 1;            // the line being fed
  int rowLine_ = 1;         // the line the row being read began on
  bool lineStart_ = true;   // the next byte fed begins a line
  bool started_ = false;    // the byte-order mark has been looked for
};

}  // namespace stats
