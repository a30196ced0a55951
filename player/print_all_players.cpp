// Main-menu choice 4: every record of the twelve positions on the printer, position by position
// in key order; Esc between records stops. Afterwards the position chosen before is current
// again (or none, as before), so that the next game goes where the menu says.
#include "kit/print_each.h"
#include "kit/print_lines.h"
#include "player/player_printout.h"
#include "season/positions.h"
#include "player/screens.h"

namespace player {

namespace {

// The position chosen before print-all opened the others, open again; with none chosen, none.
void ReopenPosition(PlayerState& state, int chosen) {
  if (chosen != 0) {
    OpenPosition(state, chosen);
    return;
  }
  state.con().CloseAll();
  state.position = 0;
  state.file.reset();
}

}  // namespace

void PrintAllPlayerGames(PlayerState& state) {
  console::Console& con = state.con();
  const int chosen = state.position;
  kit::PrintEachRecord(state.ui, {
      .title = "L I S T  S T A T S  O N  E A C H  G A M E  ",
      .enterPrompt = "Press <Enter> to PRINT all Game Stats",
      .escPromptRow = 21,
      .stopHint = "Press <Esc> to stop Printing",
      .stoppedText = "<Esc> Pressed...Printing stopped",
      .fileCount = kPositionCount,
      .openFile = [&](int n) -> kit::RecordFile& {
        OpenPosition(state, n);
        return *state.file;
      },
      .heldNoun = "position",
      .buffer = state.buffer,
      .clearBuffer = [&] { state.buffer.ClearGameFields(); },
      .printHeader = [&] {
        kit::PrintBanner(con, 14, "P R I N T I N G  A L L  G A M E  S T A T I S T I C S ");
      },
      .beforeLookup = nullptr,
      .printBlock =
          [&] {
            kit::PrintRule(con, 2, 78);
            PrintRecordBody(con, state.buffer);
            kit::PrintRule(con, 2, 78);
            kit::PrintEmptyLine(con);
          },
      .reopenChosen = [&] { ReopenPosition(state, chosen); },
  });
}

}  // namespace player
