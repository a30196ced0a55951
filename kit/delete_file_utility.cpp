#include "kit/delete_file_utility.h"

#include <optional>

#include "console/prompt_line.h"
#include "kit/screen_helpers.h"

namespace kit {

using console::Bytes;

namespace {

constexpr int kNameRow = 7, kQuestionRow = 9, kColumn = 20;

// Asks at (row, kColumn), the rows from there down cleared first, so that nothing of a long
// name or question asked before stays beside it. nullopt: Esc.
std::optional<Bytes> Ask(console::Console& con, int row, const Bytes& question) {
  ClearRows(con, row, kMessageBottom, 1, 80);
  con.MoveCursor(row, kColumn);
  return console::PromptLineOrEsc(con, question);
}

// The questions, file after file, until the user is done (N) or leaves with Esc.
void KillFiles(Ui& ui) {
  console::Console& con = ui.con;
  for (;;) {
    const std::optional<Bytes> name = Ask(con, kNameRow, "Name of File to be deleted from DOS files ");
    if (!name) return;
    // A name with a folder in it is refused before it is looked for, whether or not it exists.
    if (!name->empty() && con.files().Resolve(*name).empty()) {
      MessageAndWait(ui, "That file is outside the data folder - not killed");
      ClearRows(con, 2, 2, 1, 80);  // the clock the wait showed: this screen has no header
    } else {
      const std::optional<Bytes> sure = Ask(con, kQuestionRow, "Are you sure you want to kill " + *name + "?");
      if (!sure || *sure == "N") return;
      if (*sure == "Y") con.DeleteFile(*name);
    }
    const std::optional<Bytes> more = Ask(con, kQuestionRow, "Any more files to be killed? ");
    if (!more || *more == "N" || *more == "n") return;
  }
}

}  // namespace

void DeleteFileUtility(Ui& ui) {
  console::Console& con = ui.con;
  con.ClearScreen();
  // Every file closed first, so that any of them, the game file too, can go.
  con.CloseAll();
  KillFiles(ui);
  DrawMainFrame(con);
}

}  // namespace kit
