#include "kit/delete_file_utility.h"

#include "console/prompt_line.h"
#include "kit/screen_helpers.h"

namespace kit {

using console::Bytes;
using console::PromptLine;

void DeleteFileUtility(Ui& ui) {
  console::Console& con = ui.con;
  con.ClearScreen();
  // Every file closed first, so that any of them, the game file too, can go.
  con.CloseAll();
  for (;;) {
    con.MoveCursor(7, 20);
    const Bytes name = PromptLine(con, "Name of File to be deleted from DOS files ");
    con.MoveCursor(9, 20);
    const Bytes sure = PromptLine(con, "Are you sure you want to kill " + name + "?");
    if (sure == "N") break;
    if (sure == "Y") con.DeleteFile(name);
    con.MoveCursor(9, 20);
    const Bytes more = PromptLine(con, "Any more files to be killed? ");
    if (more == "N" || more == "n") break;
  }
  DrawMainFrame(con);
}

}  // namespace kit
