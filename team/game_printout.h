#pragma once
// The fixed layouts of one game record: the on-screen display (browser) and the printed block
// (single-record printout and print-all share it).
#include <array>

#include "console/console.h"
#include "team/game_record.h"

namespace team {

// A label at (row, column) with a field's stored text right after it. In a printed block the
// row is the line of the block and the column the TAB.
struct RecordItem {
  int row;
  int column;
  const char* label;
  GameField field;
};

extern const std::array<RecordItem, 20> kRecordDisplay;
// The 18 numbered lines; runs batted in and passed balls are not printed.
extern const std::array<RecordItem, 18> kRecordPrintout;

// Rows 5 to 14 of the work area and the mark line on row 19.
void DrawRecordDisplay(console::Console& con, const GameRecord& record);

// The 18 numbered lines of the record.
void PrintRecordItems(console::Console& con, const GameRecord& record);
// The 24 lines of the single-record printout.
void PrintSingleRecord(console::Console& con, const GameRecord& record);

}  // namespace team
