/*
 * Draws the 80-column screen and reads keys under a running clock. Text, glyphs and blanks all go
 * through WriteAt, so later drawing covers earlier drawing and the order of calls matters. Key
 * waits share ui.LastKey: WaitKeyWithClock sets it and the Enter/Esc gate reads it. MessageAndWait
 * waits the same way, so the key that dismisses a message replaces the one before it.
 */
#include "kit/screen_helpers.h"

#include <algorithm>
#include <array>

#include "console/key_codes.h"
#include "text/numbers.h"

namespace kit {

using console::Bytes;
using console::Console;

namespace {

struct BoxGlyphs {
  unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// DrawBox's style is the index into this table; at() throws for a style outside 0 to 4.
constexpr std::array<BoxGlyphs, 5> kBoxGlyphs = {{
    {0, 0, 0, 0, 0, 0},
    {218, 191, 192, 217, 196, 179},
    {201, 187, 200, 188, 205, 186},
    {176, 176, 176, 176, 176, 176},
    {219, 219, 219, 219, 219, 219},
}};

void PutGlyph(Console& con, int row, int column, unsigned char glyph) {
  WriteAt(con, row, column, Bytes(1, static_cast<char>(glyph)));
}

}  // namespace

void WriteAt(Console& con, int row, int column, std::string_view text) {
  con.MoveCursor(row, column);
  con.WriteText(text, true);
}

void CenterText(Console& con, int row, std::string_view text) {
  // Capping the length at 80 keeps the start column at 1 or more; the text itself is not cut. A
  // text of 27 characters starts at column 27.
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 80));
  WriteAt(con, row, (80 - length) / 2 + 1, text);
}

void ShowTitle(Console& con, std::string_view title) {
  // Columns 19 to 62 lie between the header dividers at 18 and 63, which therefore survive.
  ClearRows(con, 2, 2, 19, 44);
  CenterText(con, 2, title);
}

void ClearRows(Console& con, int top, int bottom, int column, int width) {
  // A row's worth of blanks without a new text each time (print-all clears rows per record).
  static const Bytes kRow(80, ' ');
  const std::size_t n = static_cast<std::size_t>(std::max(width, 0));
  // Must outlive the loop below, since blanks may point into it.
  const Bytes longer = n > kRow.size() ? Bytes(n, ' ') : Bytes();
  const std::string_view blanks =
      n > kRow.size() ? std::string_view(longer) : std::string_view(kRow).substr(0, n);
  for (int row = top; row <= bottom; ++row) WriteAt(con, row, column, blanks);
}

void DrawBox(Console& con, int style, int top, int left, int bottom, int right) {
  const BoxGlyphs& g = kBoxGlyphs.at(static_cast<std::size_t>(style));
  PutGlyph(con, top, left, g.topLeft);
  PutGlyph(con, top, right, g.topRight);
  PutGlyph(con, bottom, left, g.bottomLeft);
  PutGlyph(con, bottom, right, g.bottomRight);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    PutGlyph(con, row, left, g.vertical);
    PutGlyph(con, row, right, g.vertical);
  }
  const Bytes run(static_cast<std::size_t>(std::max(right - left - 1, 0)),
                  static_cast<char>(g.horizontal));
  if (run.empty()) return;
  WriteAt(con, top, left + 1, run);
  WriteAt(con, bottom, left + 1, run);
}

// Each ring lies one cell outside the last, so the caller needs two free cells on every side: 10,
// 20, 14, 61 reaches rows 8 to 16 and columns 18 to 63.
void DrawTripleFrame(Console& con, int top, int left, int bottom, int right) {
  DrawBox(con, kDoubleLine, top, left, bottom, right);
  DrawBox(con, kLightShade, top - 1, left - 1, bottom + 1, right + 1);
  DrawBox(con, kFullBlock, top - 2, left - 2, bottom + 2, right + 2);
}

void DrawMainFrame(Console& con) {
  DrawBox(con, kDoubleLine, 1, 1, 20, 80);
  // Drawn after the box, because the joints at columns 1 and 80 replace its side glyphs.
  WriteAt(con, 3, 2, Bytes(78, static_cast<char>(205)));
  PutGlyph(con, 3, 1, 204);
  PutGlyph(con, 3, 80, 185);
  for (int column : {18, 63}) {
    PutGlyph(con, 1, column, 203);
    PutGlyph(con, 3, column, 202);
    PutGlyph(con, 2, column, 186);
  }
}

void ClearWorkArea(Console& con) {
  ClearRows(con, kWorkTop, kWorkBottom, 2, 78);
  ClearRows(con, kMessageTop, kMessageBottom, 1, 80);
}

namespace {

void WriteHeaderDate(Ui& ui) {
  const Bytes today = ui.con.TodayText();
  if (ui.dateForm == DateForm::Long) {
    WriteAt(ui.con, 2, 3, today);
  } else {
    // Takes characters 0-1, 3-4 and 8-9 of the date, so 03-15-2024 would show as 03/15/24.
    WriteAt(ui.con, 2, 6, today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2));
  }
}

// Long enough that the clock is rewritten just after each change of second: one wake a second.
// (The 18.2 Hz tick clock lags the second by up to a tick, which would wake the wait twice.)
int MillisToNextSecond(Console& con) {
  // At 400 ms into a second the wait is 605 ms, ending 5 ms past the change.
  return std::clamp(1000 - con.MillisecondsIntoSecond() + 5, 5, 1005);
}

}  // namespace

void ShowDateAndTime(Ui& ui) {
  WriteHeaderDate(ui);
  WriteAt(ui.con, 2, 68, ui.con.ClockText());
}

void WaitKeyWithClock(Ui& ui) {
  ui.con.SetCursor(false);
  for (bool first = true;; first = false) {
    // The first turn only polls, so the clock is drawn at once instead of after a wait.
    const Bytes key = first ? ui.con.PollKey() : ui.con.WaitKey(MillisToNextSecond(ui.con));
    ui.LastKey = console::Upper(key);
    ShowDateAndTime(ui);
    if (!key.empty()) return;
  }
}

bool WaitForEnterOrEsc(Ui& ui) {
  for (;;) {
    WaitKeyWithClock(ui);
    if (ui.LastKey == console::keys::kEnter) return true;
    if (ui.LastKey == console::keys::kEsc) return false;
  }
}

void MessageAndWait(Ui& ui, std::string_view text) {
  Console& con = ui.con;
  con.Tone(100, 12);
  ClearRows(con, kMessageTop, kMessageBottom, 1, 80);
  DrawBox(con, kSingleLine, 21, 10, 23, 71);
  CenterText(con, 22, text);
  CenterText(con, 23, " Press any key to continue ");
  WaitKeyWithClock(ui);
  ClearRows(con, kMessageTop, kMessageBottom, 1, 80);
}

void Delay(Console& con, int32_t seconds) {
  constexpr double kDay = 86400;
  // The end is rounded to a whole second, so the wait can differ from the request by up to half a
  // second: 2 seconds from 100.4 ends at 102.
  double finish = console::RoundHalfEven(con.SecondsSinceMidnight() + seconds);
  if (finish >= kDay) {
    finish -= kDay;
    while (con.SecondsSinceMidnight() > finish) con.Sleep(50);
  }
  while (con.SecondsSinceMidnight() < finish) con.Sleep(50);
}

}  // namespace kit
