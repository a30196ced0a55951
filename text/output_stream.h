#pragma once
// The line rules every output stream follows (screen, printer, text file): the fit rule,
// the cursor waiting after column 80, line ends, TabTo and the number forms. Written once here.
#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace console {

class OutputStream {
 public:
  // width 0: no line width (text files).
  explicit OutputStream(int width) : width_(width) {}
  virtual ~OutputStream() = default;

  void WriteText(std::string_view text, bool lineEnd = false);
  void WriteInteger(int value, bool lineEnd = false);
  void WriteReal(float value, bool lineEnd = false);
  void EndLine();
  void TabTo(int column);

  // 1 to width, or width + 1 while the cursor waits at the end of a full row.
  int Column() const { return column_; }
  int Width() const { return width_; }

 protected:
  // Put one byte at Column(); the stream advances the column afterwards.
  virtual void PutByte(unsigned char byte) = 0;
  // Put bytes that all fit on the line from Column() on; the stream advances the column by
  // their number afterwards. A stream that gathers bytes takes them at once; by default they go
  // one by one through PutByte, each at its own column.
  virtual void PutBytes(std::string_view bytes);
  // Move to column 1 of the next line (the column is reset by the stream).
  virtual void PutLineEnd() = 0;
  void SetColumn(int column) { column_ = column; }

 private:
  void WriteItem(std::string_view item, bool lineEnd);
  int width_;
  int column_ = 1;
};

}  // namespace console
