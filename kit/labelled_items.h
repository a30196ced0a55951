#pragma once
// Labels followed by record fields, as tables: on screen at a row and column, and on the
// printer as lines of one or two {column, label, field} parts.
#include <span>
#include <string_view>

#include "console/console.h"
#include "season/fixed_record.h"

namespace kit {

// On screen: the label at (row, column), the field's full stored text right after it.
struct LabelledField {
  int row;
  int column;
  const char* label;
  int field;
};

// In table order, so that a later item covers what an earlier one wrote past its place.
void DrawLabelledFields(console::Console& con, std::span<const LabelledField> items,
                        const FixedRecord& record);

// On the printer: the label at its TAB column, the field's full stored text after it; a line
// of one part or of two.
struct PrintedField {
  int column = 0;
  std::string_view label;  // empty: no such part
  int field = 0;
};

struct PrintedLine {
  PrintedField left;
  PrintedField right{};
};

// The lines as one printer statement: a fault while it is formed forms it again whole.
void PrintFieldLines(console::Console& con, std::span<const PrintedLine> lines,
                     const FixedRecord& record);
// The lines into a statement being formed (a block printed as one statement with more).
void WriteFieldLines(console::OutputStream& out, std::span<const PrintedLine> lines,
                     const FixedRecord& record);

}  // namespace kit
