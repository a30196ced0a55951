// Main-menu choice 5: every record of the six pitchers on the printer, pitcher 1 first, each
// pitcher's in game-number order; Esc between records stops. Each pitcher's file is opened in
// turn, so the last one opened stays selected.
#include "kit/print_each.h"
#include "pitcher/pitcher_display.h"
#include "pitcher/screens.h"

namespace pitcher {

void PrintAllPitchingStats(PitcherState& state) {
  console::Console& con = state.con();
  kit::PrintEachRecord(state.ui, {
      .title = "L I S T  S T A T S  O N  E A C H  G A M E  ",
      .enterPrompt = "Press <Enter> to Print all Game Stats",
      .escPromptRow = 21,
      .stopHint = "Press <Esc> to stop Printing",
      .stoppedText = "<Esc> pressed...Printing stopped",
      .fileCount = kPitcherCount,
      .openFile = [&](int p) -> kit::RecordFile& {
        OpenPitcherFile(state, p);
        return *state.file;
      },
      .buffer = state.buffer,
      .clearBuffer = [&] { state.buffer.ClearGameFields(); },
      .printHeader = [&] { PrintAllHeader(con); },
      .beforeLookup = {},
      .printBlock = [&] { PrintRecordBlock(con, state.buffer); },
  });
}

}  // namespace pitcher
