/*
 * Keeps an in-memory grid of characters and colours that written bytes fill at the cursor, with
 * the row held here and the column in the OutputStream base, and gives the rows back as raw bytes
 * or UTF-8 text.
 */
#include "console/screen.h"

#include "text/cp437.h"
#include "text/errors.h"

namespace console {

namespace {
// Rows 1 to 24 scroll; row 25 is outside the scrolling area.
constexpr int kScrollBottom = 24;
}  // namespace

Screen::Screen() : OutputStream(kCols) { Clear(); }

void Screen::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  SetColumn(1);
}

void Screen::Move(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) Raise(kIllegalFunctionCall);
  row_ = row;
  SetColumn(col);
}

int Screen::Col() const { return Column() > kCols ? kCols : Column(); }

// Colours out of range wrap instead of raising: background 9 is stored as 1.
void Screen::SetColors(int fg, int bg) {
  fg_ = static_cast<uint8_t>(fg & 15);
  bg_ = static_cast<uint8_t>(bg & 7);
}

void Screen::PutByte(unsigned char byte) { cells_[row_ - 1][Column() - 1] = Cell{byte, fg_, bg_}; }

void Screen::PutBytes(std::string_view bytes) {
  Cell* cell = &cells_[row_ - 1][Column() - 1];
  for (char c : bytes) *cell++ = Cell{static_cast<unsigned char>(c), fg_, bg_};
}

// On row 25 neither branch runs, so a line end there leaves the row and the cells alone.
void Screen::PutLineEnd() {
  if (row_ < kScrollBottom) {
    ++row_;
  } else if (row_ == kScrollBottom) {
    ScrollUp();
  }
}

// Row 25 keeps its text; row 24 comes in blank, in the current colours.
void Screen::ScrollUp() {
  for (int r = 0; r < kScrollBottom - 1; ++r) cells_[r] = cells_[r + 1];
  cells_[kScrollBottom - 1].fill(Cell{' ', fg_, bg_});
}

std::string Screen::RowBytes(int row) const {
  std::string out;
  for (const Cell& c : cells_[row - 1]) out += static_cast<char>(c.ch);
  return out;
}

std::string Screen::RowText(int row) const {
  std::string bytes = TrimRight(RowBytes(row));
  std::string out;
  for (unsigned char b : bytes) out += Cp437ToUtf8(b);
  return out;
}

std::string Screen::Dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += RowText(r);
    if (r < kRows) out += '\n';
  }
  return out;
}

}  // namespace console
