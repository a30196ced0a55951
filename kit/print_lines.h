#pragma once
// Printer lines as every printout sends them: each line one printer statement, its parts placed
// with TabTo, so that a printer fault retries the whole line from its start.
#include <span>
#include <string_view>

#include "console/console.h"

namespace kit {

// A label at a column with a text right after it; one of the parts of a printed line.
struct PrintSpan {
  int column;
  std::string_view label;
  std::string_view value;
};

void PrintEmptyLine(console::Console& con);
// TAB tab, then text, then the line end.
void PrintLine(console::Console& con, int tab, std::string_view text);
// TAB tab, then length "=" characters.
void PrintRule(console::Console& con, int tab, int length);
// The same rule into a statement being formed.
void WriteRule(console::OutputStream& out, int tab, int length);
// The spans in order, each at its TAB, then the line end: one statement.
void PrintSpans(console::Console& con, std::span<const PrintSpan> spans);
// TAB tab, the label, the value as text.
void PrintLabelled(console::Console& con, int tab, std::string_view label, std::string_view value);
// TAB tab, the label, the value as a printed number.
void PrintLabelled(console::Console& con, int tab, std::string_view label, int value);
// A rule from column 2 to 79, the title at its column, the rule again.
void PrintBanner(console::Console& con, int titleColumn, std::string_view title);

}  // namespace kit
