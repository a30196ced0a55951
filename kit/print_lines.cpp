/*
 * Forms printer lines from columns, labels and values, handing each to the console as one print
 * statement. Plain text and labelled text are both reduced to a single span and share one path,
 * while a rule has a writer of its own so that it can also join a larger statement.
 */
#include "kit/print_lines.h"

#include <algorithm>

namespace kit {

using console::OutputStream;

void PrintEmptyLine(console::Console& con) {
  con.Print([](OutputStream& out) { out.EndLine(); });
}

void PrintLine(console::Console& con, int tab, std::string_view text) {
  // The empty label is skipped when the span is written, leaving just the text at its column.
  const PrintSpan span{tab, "", text};
  PrintSpans(con, std::span(&span, 1));
}

void PrintRule(console::Console& con, int tab, int length) {
  con.Print([&](OutputStream& out) { WriteRule(out, tab, length); });
}

void WriteRule(OutputStream& out, int tab, int length) {
  static const console::Bytes kRule(80, '=');
  out.TabTo(tab);
  // The ready-made row holds 80 characters, so a longer length is cut to 80.
  out.WriteText(std::string_view(kRule).substr(0, static_cast<std::size_t>(std::min(length, 80))));
  out.EndLine();
}

void PrintSpans(console::Console& con, std::span<const PrintSpan> spans) {
  con.Print([&](OutputStream& out) {
    for (const PrintSpan& span : spans) {
      out.TabTo(span.column);
      if (!span.label.empty()) out.WriteText(span.label);
      out.WriteText(span.value);
    }
    out.EndLine();
  });
}

void PrintLabelled(console::Console& con, int tab, std::string_view label, std::string_view value) {
  const PrintSpan span{tab, label, value};
  PrintSpans(con, std::span(&span, 1));
}

void PrintLabelled(console::Console& con, int tab, std::string_view label, int value) {
  con.Print([&](OutputStream& out) {
    out.TabTo(tab);
    out.WriteText(label);
    out.WriteInteger(value, true);
  });
}

void PrintBanner(console::Console& con, int titleColumn, std::string_view title) {
  // Three separate statements, so a fault in the title does not print the upper rule again.
  PrintRule(con, 2, 78);
  PrintLine(con, titleColumn, title);
  PrintRule(con, 2, 78);
}

}  // namespace kit
