// Main-menu choice 5: every record of the six pitchers on the printer, pitcher 1 first, each
// pitcher's in game-number order; Esc between records stops. Each pitcher's file is opened in
// turn; afterwards the pitcher selected before is selected again (or none, as before), so that
// the next game goes to the pitcher the user chose.
#include "kit/print_each.h"
#include "pitcher/pitcher_display.h"
#include "pitcher/screens.h"

namespace pitcher {

namespace {

// The pitcher selected before print-all opened the others, selected again; with none, none.
void ReselectPitcher(PitcherState& state, int chosen) {
  if (chosen != 0) {
    OpenPitcherFile(state, chosen);
    return;
  }
  state.con().CloseAll();
  state.selectedPitcher = 0;
  state.file.reset();
}

}  // namespace

void PrintAllPitchingStats(PitcherState& state) {
  console::Console& con = state.con();
  const int chosen = state.selectedPitcher;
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
      .heldNoun = "pitcher",
      .buffer = state.buffer,
      .clearBuffer = [&] { state.buffer.ClearGameFields(); },
      .printHeader = [&] { PrintAllHeader(con); },
      .beforeLookup = {},
      .printBlock = [&] { PrintRecordBlock(con, state.buffer); },
      .reopenChosen = [&] { ReselectPitcher(state, chosen); },
  });
}

}  // namespace pitcher
