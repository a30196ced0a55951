#include "kit/print_each.h"

#include "console/key_codes.h"
#include "console/numbers.h"
#include "kit/screen_helpers.h"

namespace kit {

namespace {

using console::IntegerText;

void EndWithKey(Ui& ui, const char* prompt) {
  ui.con.EndPrintout();
  CenterText(ui.con, 23, prompt);
  WaitKeyWithClock(ui);
}

// False when Esc stopped the pass.
bool PrintFile(Ui& ui, const PrintEach& pass, const RecordFile& file) {
  console::Console& con = ui.con;
  const int count = file.Count();
  const console::Bytes all = count > 0 ? file.ReadAll(con) : console::Bytes();
  bool hintShown = false;  // the stop hint stays on row 16 once written
  for (int position = 1; position <= count; ++position) {
    if (pass.beforeLookup) pass.beforeLookup(position);
    if (file.CopyAt(position, all, pass.buffer.bytes)) {
      CenterText(con, 10, "Printing Record number" + IntegerText(position) + " of" + IntegerText(count));
      if (!hintShown) CenterText(con, 16, pass.stopHint);
      hintShown = true;
    }
    if (con.PollKey() == console::keys::kEsc) {
      CenterText(con, 16, pass.stoppedText);
      EndWithKey(ui, "Press any key to continue...");
      return false;
    }
    // Rows 21 and 22 stay blank once cleared (a fault's message clears them again itself).
    if (position == 1) ClearRows(con, 21, 22, 1, 80);
    ClearRows(con, 23, 23, 1, 80);
    CenterText(con, 23, "Printing Record number" + IntegerText(position));
    pass.printBlock();
  }
  return true;
}

}  // namespace

void PrintEachRecord(Ui& ui, const PrintEach& pass) {
  console::Console& con = ui.con;
  ClearWorkArea(con);
  ShowTitle(con, pass.title);
  CenterText(con, 4, pass.enterPrompt);
  CenterText(con, pass.escPromptRow, "Press <Esc> to return to Main Menu");
  if (!WaitForEnterOrEsc(ui)) return;

  ClearWorkArea(con);
  pass.clearBuffer();
  pass.printHeader();
  for (int n = 1; n <= pass.fileCount; ++n)
    if (!PrintFile(ui, pass, pass.openFile(n))) return;
  EndWithKey(ui, "Press any key to continue....");
}

}  // namespace kit
