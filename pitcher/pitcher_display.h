#pragma once
// The fixed layouts of one pitcher record: the entry labels, the on-screen record (browser),
// the one-record printout and the block print-all sends for each record.
#include "console/console.h"
#include "kit/ui.h"
#include "season/pitcher_record.h"

namespace pitcher {

// Row 4's next-game hint (recordCount + 1) and the nine labels of the entry form, the name
// label followed by the buffer's name.
void ShowEntryLabels(console::Console& con, const PitcherGameRecord& record, int recordCount);

// The game's figures at column 10, then its running totals at column 45.
void ShowPitcherRecord(console::Console& con, const PitcherGameRecord& record);

// The one-record sheet, ended as a printout of its own, the printer waited on with the screen
// alive.
void PrintPitcherRecord(kit::Ui& ui, const PitcherGameRecord& record);

// The header print-all starts with.
void PrintAllHeader(console::Console& con);
// One record's block of print-all: name, game number, figures with their totals, rules.
void PrintRecordBlock(console::Console& con, const PitcherGameRecord& record);

}  // namespace pitcher
