/*
 * Start-up, menu-frame and exit steps for the programs. Both ways out close the open files before
 * control leaves, and neither returns to its caller.
 */
#include "kit/program_shell.h"

#include "text/errors.h"
#include "os/file_set.h"
#include "kit/screen_helpers.h"
#include "season/season_files.h"

namespace kit {

// False also covers a BasicError, which is swallowed here so that start-up can go on; a caller
// cannot tell it from nothing having been completed.
bool FinishSeasonChange(console::Console& con, std::string* keptAside) {
  try {
    return console::CompletePendingFileSet(con.files().Folder(), season::kSeasonFileNames, keptAside) ==
           console::FileSetOutcome::Completed;
  } catch (const console::BasicError&) {
    return false;
  }
}

void ShowWelcome(Ui& ui, std::string_view text, const std::function<void()>& work) {
  console::Console& con = ui.con;
  con.ClearScreen();
  DrawTripleFrame(con, 10, 20, 14, 61);
  CenterText(con, 12, text);
  if (work) work();
  CenterText(con, 23, "Press any key to continue...");
  // Any key goes on; it is not a menu key, and the clock is not shown here.
  do {
    con.SetCursor(false);
  } while (con.WaitKey(1000).empty());
  DrawMainFrame(con);
}

void EndWithoutItsFile(Ui& ui, const FileRefused& refusal) {
  ui.con.CloseAll();
  ui.con.ClearScreen();
  ui.con.MoveCursor(1, 1);
  throw console::ProgramEnded{1, refusal.message};
}

void TransferTo(Ui& ui, const char* program) {
  ui.con.CloseAll();
  ui.con.TransferTo(program);
}

void DrawMenuFrame(Ui& ui, std::string_view title) {
  DrawMainFrame(ui.con);
  ClearWorkArea(ui.con);
  ShowTitle(ui.con, title);
}

}  // namespace kit
