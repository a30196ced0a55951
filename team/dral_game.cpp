#include <string>

#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"

namespace team {

void RunDralGame(console::Console& con) {
  GameState state(con);
  kit::InstallErrorTrap(state.ui);
  kit::FinishSeasonChange(con);
  try {
    kit::ShowWelcome(state.ui, "Welcome to  Team Statistics ", [&] {
      const kit::JournalCompletion journal = IndexGameFile(state);
      // Records past the most the index holds are kept but cannot be shown.
      if (state.file.RecordsOnDisk(con) > state.RecordCount())
        kit::CenterText(con, 13, "Only the first " + std::to_string(kit::kMaxRecords) + " records are shown");
      if (journal.outcome == kit::JournalOutcome::Completed)
        kit::CenterText(con, 20, "The game being posted when the program stopped has been stored");
      // The name it is kept under, whichever was free (at most 77 columns).
      if (journal.outcome == kit::JournalOutcome::KeptAside)
        kit::CenterText(con, 20, std::string(kJournalFileName) + " could not be used and is kept as " + journal.keptAs);
      // A purge killed between making the backup and renaming the new file in once left the
      // backup as a second name of the game file; it becomes a copy of its own again.
      // What a kill in the middle of a post or a purge left beside the files.
      for (const char* name : {kTotalsFileName, kJournalFileName, kBackupFileName})
        con.RemoveLeftoverTemporaries(name);
      // A purge killed before its work file took the game file's place: the game file is whole
      // as it was, and the work file is no use (each purge starts a new one).
      if (!state.file.IsReadOnly(con) && con.FileExists(kWorkFileName)) con.DeleteFile(kWorkFileName);
      if (state.file.IsReadOnly(con)) {
        kit::CenterText(con, 20, std::string(kGameFileName) +
                                     " can be read but not changed: the folder is write-protected");
      } else if (con.SameFile(kGameFileName, kBackupFileName)) {
        con.CopyFile(kGameFileName, kBackupFileName);
      }
    });
  } catch (const kit::FileRefused& refusal) {
    kit::EndWithoutItsFile(state.ui, refusal);
  } catch (const kit::ResumeAtMainMenu&) {
    kit::DrawMainFrame(con);
  }
  MainMenu(state);
}

}  // namespace team
