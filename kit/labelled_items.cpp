#include "kit/labelled_items.h"



namespace kit {

void DrawLabelledFields(console::Console& con, std::span<const LabelledField> items,
                        const FixedRecord& record) {
  for (const LabelledField& item : items) {
    con.MoveCursor(item.row, item.column);
    con.WriteText(item.label);
    con.WriteText(record.View(item.field), true);
  }
}

void WriteFieldLines(console::OutputStream& out, std::span<const PrintedLine> lines,
                     const FixedRecord& record) {
  for (const PrintedLine& line : lines) {
    for (const PrintedField* part : {&line.left, &line.right}) {
      if (part->label.empty()) continue;
      out.TabTo(part->column);
      out.WriteText(part->label);
      out.WriteText(record.View(part->field));
    }
    out.EndLine();
  }
}

void PrintFieldLines(console::Console& con, std::span<const PrintedLine> lines,
                     const FixedRecord& record) {
  // One statement for the whole block: formed whole, so that nothing of it is printed twice or
  // left out when the printer fails and the print is tried again.
  con.Print([&](console::OutputStream& out) { WriteFieldLines(out, lines, record); });
}

}  // namespace kit
