#pragma once
// Drawing and waiting helpers every screen is built from: the main frame, boxes, centred
// texts, the message box and the key wait that keeps the header clock current.
#include <cstdint>
#include <string_view>

#include "kit/ui.h"

namespace kit {

// The work area inside the main frame and the message area below it.
constexpr int kWorkTop = 4, kWorkBottom = 19, kMessageTop = 21, kMessageBottom = 23;

enum BoxStyle { kSingleLine = 1, kDoubleLine = 2, kLightShade = 3, kFullBlock = 4 };

void CenterText(console::Console& con, int row, std::string_view text);
// A screen's title centred on row 2 into the cleared title cell (columns 19 to 62), so that no
// longer title of the screen before stays around it. A title wider than the cell covers the
// header dividers; DrawMainFrame puts them back.
void ShowTitle(console::Console& con, std::string_view title);
void ClearRows(console::Console& con, int top, int bottom, int column, int width);
void DrawBox(console::Console& con, int style, int top, int left, int bottom, int right);
void DrawTripleFrame(console::Console& con, int top, int left, int bottom, int right);
void DrawMainFrame(console::Console& con);
void ClearWorkArea(console::Console& con);
// Writes text at (row, column) with a line end, as every helper writes.
void WriteAt(console::Console& con, int row, int column, std::string_view text);

// Waits for one key, upper-cased into ui.LastKey, keeping the date and time in the header.
void WaitKeyWithClock(Ui& ui);
// The date and time in the header, as they are now.
void ShowDateAndTime(Ui& ui);
// Waits until the key is Enter (true) or Esc (false); every other key is ignored.
bool WaitForEnterOrEsc(Ui& ui);
// The tone, the text in a box on rows 21 to 23, a key (left in ui.LastKey), the rows cleared.
void MessageAndWait(Ui& ui, std::string_view text);
// Waits whole seconds by the clock, across midnight too.
void Delay(console::Console& con, int32_t seconds);

}  // namespace kit
