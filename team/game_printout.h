#pragma once
// The fixed layouts of one game record: the on-screen display (browser) and the printed block
// (single-record printout and print-all share it).
#include <array>

#include "console/console.h"
#include "kit/labelled_items.h"
#include "kit/ui.h"
#include "season/game_record.h"

namespace team {

extern const std::array<kit::LabelledField, 20> kRecordDisplay;
// The 18 numbered lines, at TAB 15; runs batted in and passed balls are not printed.
extern const std::array<kit::PrintedLine, 18> kRecordPrintout;

// Rows 5 to 14 of the work area and the mark line on row 19.
void DrawRecordDisplay(console::Console& con, const GameRecord& record);

// The 18 numbered lines of the record.
void PrintRecordItems(console::Console& con, const GameRecord& record);
// The 24 lines of the single-record printout, the printer waited on with the screen alive.
void PrintSingleRecord(kit::Ui& ui, const GameRecord& record);

}  // namespace team
