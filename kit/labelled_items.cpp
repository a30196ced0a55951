#include "kit/labelled_items.h"


#include "kit/print_lines.h"

namespace kit {

void DrawLabelledFields(console::Console& con, std::span<const LabelledField> items,
                        const FixedRecord& record) {
  for (const LabelledField& item : items) {
    con.MoveCursor(item.row, item.column);
    con.WriteText(item.label);
    con.WriteText(record.Get(item.field), true);
  }
}

void PrintFieldLines(console::Console& con, std::span<const PrintedLine> lines,
                     const FixedRecord& record) {
  for (const PrintedLine& line : lines) {
    const console::Bytes left = record.Get(line.left.field);
    if (line.right.label == nullptr) {
      PrintLabelled(con, line.left.column, line.left.label, left);
      continue;
    }
    const console::Bytes right = record.Get(line.right.field);
    const PrintSpan spans[] = {{line.left.column, line.left.label, left},
                               {line.right.column, line.right.label, right}};
    PrintSpans(con, spans);
  }
}

}  // namespace kit
