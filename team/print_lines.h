#pragma once
// Printer lines as the team printouts send them: each line one printer statement, placed with
// TabTo, so a fault retries the whole line from its start.
#include <string_view>

#include "console/console.h"

namespace team {

void PrintEmptyLine(console::Console& con);
// TAB tab, then text, then the line end.
void PrintLine(console::Console& con, int tab, std::string_view text);
// TAB tab, then length "=" characters.
void PrintRule(console::Console& con, int tab, int length);
// TAB tab, the label, the value as text.
void PrintLabelled(console::Console& con, int tab, std::string_view label, std::string_view value);
// TAB tab, the label, the value as a printed number.
void PrintLabelled(console::Console& con, int tab, std::string_view label, int value);

}  // namespace team
