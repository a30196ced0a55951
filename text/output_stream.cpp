/*
 * Breaks written items into lines and keeps the column for the derived streams. Text and numbers
 * all pass through WriteItem, which hands pieces that fit the line to PutBytes and ends lines
 * through PutLineEnd.
 */
#include "text/output_stream.h"

#include <algorithm>

#include "text/numbers.h"

namespace console {

void OutputStream::WriteItem(std::string_view item, bool lineEnd) {
  const int left = width_ - column_ + 1;
  // With width 80 and column 78, three places are left, so a four-character item starts a new
  // line. At column 1 a break would only leave an empty line.
  if (width_ > 0 && column_ != 1 && static_cast<int>(item.size()) > left) EndLine();
  while (!item.empty()) {
    // A full row is ended only when more bytes follow.
    if (width_ > 0 && column_ > width_) EndLine();
    const std::size_t room =
        width_ > 0 ? std::min(item.size(), static_cast<std::size_t>(width_ - column_ + 1)) : item.size();
    PutBytes(item.substr(0, room));
    column_ += static_cast<int>(room);
    item.remove_prefix(room);
  }
  if (lineEnd) EndLine();
}

void OutputStream::PutBytes(std::string_view bytes) {
  const int start = column_;
  for (char c : bytes) {
    PutByte(static_cast<unsigned char>(c));
    ++column_;
  }
  // Callers add the length themselves, so the column is put back.
  column_ = start;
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
  // With width 80, column 90 becomes 10, and 160 becomes 0, then 1.
  if (width_ > 0 && column > width_) column %= width_;
  if (column < 1) column = 1;
  if (column_ > column) EndLine();
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  while (column_ < column) {
    const std::size_t run = std::min(kBlanks.size(), static_cast<std::size_t>(column - column_));
    PutBytes(kBlanks.substr(0, run));
    column_ += static_cast<int>(run);
  }
}

}  // namespace console
