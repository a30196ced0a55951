// Main-menu choice 3: every game record on the printer in key order; Esc between records stops.
#include "console/numbers.h"
#include "kit/screen_helpers.h"
#include "team/game_printout.h"
#include "team/print_lines.h"
#include "team/screens.h"
#include "console/key_codes.h"

namespace team {

namespace {

void PrintHeader(console::Console& con) {
  PrintRule(con, 2, 78);
  PrintLine(con, 7, "P R I N T I N G  A L L  G A M E  S T A T I S T I C S ");
  PrintRule(con, 2, 78);
}

void PrintBlock(console::Console& con, const GameRecord& record) {
  PrintRecordItems(con, record);
  PrintRule(con, 2, 78);
  PrintEmptyLine(con);
  PrintEmptyLine(con);
}

void EndWithKey(GameState& state, const char* prompt) {
  state.con().EndPrintout();
  kit::CenterText(state.con(), 23, prompt);
  kit::WaitKeyWithClock(state.ui);
}

}  // namespace

void PrintAllGameRecords(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::CenterText(con, 2, "L I S T  S T A T S  O N  E A C H  G A M E  ");
  kit::CenterText(con, 4, "Press <Enter> to print all Game Stats");
  kit::CenterText(con, 20, "Press <Esc> to return to Main Menu");
  if (!kit::WaitForEnterOrEsc(state.ui)) return;

  kit::ClearWorkArea(con);
  state.buffer.ClearFields();
  PrintHeader(con);
  const int count = state.RecordCount();
  for (int position = 1; position <= count; ++position) {
    state.LastKeyName = console::TrimRight(state.index.Key(position));
    if (kit::FindByKey(con, state.index, state.LastKeyName, kGameChannel, state.buffer.bytes)) {
      kit::CenterText(con, 10, "Printing Record number" + console::IntegerText(position) + " of" +
                                   console::IntegerText(count));
      kit::CenterText(con, 16, "Press <Esc> to stop printing");
    }
    if (con.PollKey() == console::keys::kEsc) {
      kit::CenterText(con, 16, "<Esc> pressed...Printing stopped");
      EndWithKey(state, "Press any key to continue...");
      return;
    }
    kit::ClearRows(con, 21, 23, 1, 80);
    kit::CenterText(con, 23, "Printing Record number" + console::IntegerText(position));
    PrintBlock(con, state.buffer);
  }
  EndWithKey(state, "Press any key to continue....");
}

}  // namespace team
