#pragma once
// The in-place line editor every entry form types its fields through.
#include "kit/ui.h"

namespace kit {

// How a field was left: the scan codes of the keys, 0 for Enter and Esc.
enum EditExit : int { kExitEnter = 0, kExitUp = 72, kExitPgUp = 73, kExitDown = 80, kExitPgDn = 81 };

// Edits text in place at the cursor, at most maxLength characters wide; returns the exit code.
// Precondition: text is no longer than maxLength.
int EditField(Ui& ui, console::Bytes& text, int maxLength);

// The editing help on rows 21 and 22.
void ShowEditorHelp(console::Console& con);

}  // namespace kit
