#pragma once
// The 25 x 80 screen held in memory: every write goes through it, backends only render it.
#include <array>
#include <cstdint>
#include <string>

#include "text/output_stream.h"

namespace console {

struct Cell {
  unsigned char ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

struct CursorShape {
  int first = 0;
  int last = 13;
  bool operator==(const CursorShape&) const = default;
  bool IsUnderline() const { return first >= 11; }
};

class Screen : public OutputStream {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  const Cell& At(int row, int col) const { return cells_[row - 1][col - 1]; }
  void Clear();
  // Rows and columns 1-based; out of range raises error 5.
  void Move(int row, int col);
  int Row() const { return row_; }
  int Col() const;  // 1 to 80; a cursor waiting after column 80 shows there
  void SetColors(int fg, int bg);
  uint8_t Foreground() const { return fg_; }
  uint8_t Background() const { return bg_; }

  bool cursorVisible = true;
  CursorShape cursorShape{11, 13};

  // The row's 80 code page 437 bytes.
  std::string RowBytes(int row) const;
  // The row as UTF-8 text with trailing blanks removed (for test dumps).
  std::string RowText(int row) const;
  // 25 lines of RowText joined by '\n'.
  std::string Dump() const;

 protected:
  void PutByte(unsigned char byte) override;
  void PutBytes(std::string_view bytes) override;
  void PutLineEnd() override;

 private:
  void ScrollUp();
  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1;
  uint8_t fg_ = 7;
  uint8_t bg_ = 0;
};

}  // namespace console
