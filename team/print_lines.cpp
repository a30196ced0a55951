/*
 * Sends the team printouts' lines, building tab, text and line end inside a single Print call.
 * Splitting a line over two calls would let a retry begin in its middle.
 */
#include "team/print_lines.h"

namespace team {

using console::OutputStream;

void PrintEmptyLine(console::Console& con) {
  con.Print([](OutputStream& out) { out.EndLine(); });
}

void PrintLine(console::Console& con, int tab, std::string_view text) {
  con.Print([&](OutputStream& out) {
    out.TabTo(tab);
    out.WriteText(text, true);
  });
}

void PrintRule(console::Console& con, int tab, int length) {
  // The length must not be negative, since the cast would turn -1 into an enormous size.
  PrintLine(con, tab, console::Bytes(static_cast<std::size_t>(length), '='));
}

void PrintLabelled(console::Console& con, int tab, std::string_view label, std::string_view value) {
  con.Print([&](OutputStream& out) {
    out.TabTo(tab);
    out.WriteText(label);
    out.WriteText(value, true);
  });
}

void PrintLabelled(console::Console& con, int tab, std::string_view label, int value) {
  con.Print([&](OutputStream& out) {
    out.TabTo(tab);
    out.WriteText(label);
    out.WriteInteger(value, true);
  });
}

}  // namespace team
