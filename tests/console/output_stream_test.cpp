/*
 * Checks the column rules of console output: when an item moves to the next row, when a line ends,
 * and what TabTo writes. They are tried on Screen, read back by row, and on RecordingStream, which
 * supplies the two output hooks of OutputStream and keeps the exact bytes. The last tests concern
 * Screen alone, its scrolling and its bounds.
 */
#include <gtest/gtest.h>

#include "text/output_stream.h"
#include "console/screen.h"

namespace {

// A printer-like stream that records its bytes.
class RecordingStream : public console::OutputStream {
 public:
  explicit RecordingStream(int width) : OutputStream(width) {}
  std::string bytes;

 protected:
  void PutByte(unsigned char b) override { bytes += static_cast<char>(b); }
  // Recorded as CR LF, so that the expected strings show exactly where a line was ended.
  void PutLineEnd() override { bytes += "\r\n"; }
};

TEST(FitRule, AnItemTooLongForTheRowStartsTheNextOne) {
  console::Screen screen;
  screen.Move(1, 75);
  // Only columns 75 to 80 are free, six for ten characters, so the whole item moves down and row 1
  // stays empty.
  screen.WriteText("0123456789");
  EXPECT_EQ(screen.RowText(1), "");
  EXPECT_EQ(screen.RowText(2), "0123456789");

  screen.Move(5, 75);
  screen.WriteText("abcdef");
  EXPECT_EQ(screen.RowBytes(5).substr(74), "abcdef");
  EXPECT_EQ(screen.Row(), 5);  // waiting after column 80
}

TEST(FitRule, TheTrailingBlankOfANumberCounts) {
  RecordingStream p(80);
  p.TabTo(77);
  p.WriteInteger(12);  // " 12 " needs 4 columns, 4 are left
  EXPECT_EQ(p.bytes, std::string(76, ' ') + " 12 ");
  // The row is exactly full, so the line ends before this number.
  p.WriteInteger(5);
  EXPECT_EQ(p.bytes, std::string(76, ' ') + " 12 \r\n 5 ");
}

TEST(FitRule, TextLongerThanARowFromColumnOneWraps) {
  console::Screen screen;
  screen.Move(3, 1);
  // A new row would not make room for 85 characters, so the text is broken after 80.
  screen.WriteText(std::string(85, 'x'));
  EXPECT_EQ(screen.RowText(3), std::string(80, 'x'));
  EXPECT_EQ(screen.RowText(4), std::string(5, 'x'));
}

TEST(LineEnds, AFullRowThenALineEndLeavesExactlyOneRow) {
  console::Screen screen;
  screen.Move(23, 1);
  // Filling the row and ending the line must together advance one row, to 24 and not 25.
  screen.WriteText(std::string(80, ' '), true);
  EXPECT_EQ(screen.Row(), 24);
  EXPECT_EQ(screen.Column(), 1);

  RecordingStream p(80);
  p.WriteText(std::string(80, '='), true);
  p.WriteText("x", true);
  EXPECT_EQ(p.bytes, std::string(80, '=') + "\r\nx\r\n");
}

TEST(TabTo, PastTheColumnEndsTheLineFirst) {
  RecordingStream p(80);
  p.TabTo(20);
  // Column 20 is already past 15, so the line ends and 14 blanks follow.
  p.TabTo(15);
  EXPECT_EQ(p.bytes, std::string(19, ' ') + "\r\n" + std::string(14, ' '));
  EXPECT_EQ(p.Column(), 15);
}

TEST(TabTo, ColumnsBeyondTheWidthWrapModuloEighty) {
  RecordingStream p(80);
  // 85 wraps to column 5, hence four blanks.
  p.TabTo(85);
  EXPECT_EQ(p.bytes, std::string(4, ' '));
  RecordingStream same(80);
  same.TabTo(3);
  // Already at column 3, so nothing is written.
  same.TabTo(3);
  EXPECT_EQ(same.bytes, "  ");
}

TEST(TextFiles, HaveNoLineWidth) {
  // Width 0 turns wrapping off.
  RecordingStream f(0);
  f.WriteText(std::string(100, 'a'));
  f.WriteText("b", true);
  EXPECT_EQ(f.bytes, std::string(100, 'a') + "b\r\n");
}

TEST(Screen, NeverScrollsBelowRowTwentyFourWhenRowsAreCleared) {
  console::Screen screen;
  screen.Move(1, 1);
  screen.WriteText("top");
  screen.Move(21, 1);
  // Fills rows 21 to 23 and leaves the cursor on 24; one row too many per pass could scroll "top"
  // away.
  for (int i = 0; i < 3; ++i) screen.WriteText(std::string(80, ' '), true);
  EXPECT_EQ(screen.RowText(1), "top");
}

TEST(Screen, OutsideTheScreenIsAnIllegalFunctionCall) {
  console::Screen screen;
  EXPECT_THROW(screen.Move(26, 1), std::exception);
  EXPECT_THROW(screen.Move(1, 81), std::exception);
  EXPECT_THROW(screen.Move(0, 1), std::exception);
}

}  // namespace
