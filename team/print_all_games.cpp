// Main-menu choice 3: every game record on the printer in key order; Esc between records stops.
#include "kit/labelled_items.h"
#include "kit/print_each.h"
#include "kit/print_lines.h"
#include "team/game_printout.h"
#include "team/screens.h"

namespace team {

void PrintAllGameRecords(GameState& state) {
  console::Console& con = state.con();
  kit::PrintEachRecord(state.ui, {
      .title = "L I S T  S T A T S  O N  E A C H  G A M E  ",
      .enterPrompt = "Press <Enter> to print all Game Stats",
      .escPromptRow = 20,
      .stopHint = "Press <Esc> to stop printing",
      .stoppedText = "<Esc> pressed...Printing stopped",
      .fileCount = 1,
      .openFile = [&](int) -> kit::RecordFile& { return state.file; },
      .heldNoun = nullptr,  // the program holds its one file from the start
      .buffer = state.buffer,
      .clearBuffer = [&] { state.buffer.ClearFields(); },
      .printHeader = [&] {
        kit::PrintBanner(con, 7, "P R I N T I N G  A L L  G A M E  S T A T I S T I C S ");
      },
      .beforeLookup = [&](int position) { state.LastKeyName() = state.file.KeyAt(position); },
      .printBlock =
          [&] {
            // The record's block as one statement: its lines, a rule and two empty lines.
            con.Print([&](console::OutputStream& out) {
              kit::WriteFieldLines(out, kRecordPrintout, state.buffer);
              kit::WriteRule(out, 2, 78);
              out.EndLine();
              out.EndLine();
            });
          },
      .reopenChosen = {},
  });
}

}  // namespace team
