/*
 * Lays printed items out in lines of width_ columns, unwrapped when width_ is not positive, with
 * column_ holding the 1-based column of the next byte.
 */
#include "console/output_stream.h"

#include "console/numbers.h"

namespace console {

void OutputStream::WriteItem(std::string_view item, bool lineEnd) {
  const int left = width_ - column_ + 1;
  if (width_ > 0 && column_ != 1 && static_cast<int>(item.size()) > left) EndLine();
  for (char c : item) {
    // Wrapping waits for a further byte, so an item that just fills the line leaves column_ at
    // width_ + 1.
    if (width_ > 0 && column_ > width_) EndLine();
    PutByte(static_cast<unsigned char>(c));
    ++column_;
  }
  if (lineEnd) EndLine();
}

void OutputStream::WriteText(std::string_view text, bool lineEnd) { WriteItem(text, lineEnd); }

void OutputStream::WriteInteger(int value, bool lineEnd) {
  WriteItem(PrintedInteger(value), lineEnd);
}

void OutputStream::WriteReal(float value, bool lineEnd) { WriteItem(PrintedReal(value), lineEnd); }

void OutputStream::EndLine() {
  PutLineEnd();
  column_ = 1;
}

void OutputStream::TabTo(int column) {
  // At width 80, column 90 becomes 10, and 160 becomes 0, then 1.
  if (width_ > 0 && column > width_) column %= width_;
  if (column < 1) column = 1;
  if (column_ > column) EndLine();
  while (column_ < column) {
    PutByte(' ');
    ++column_;
  }
}

}  // namespace console
