#include "home/home_state.h"
#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "stats/leftovers.h"
#include "stats/season_backups.h"

namespace home {

void RunDralMain(console::Console& con) {
  HomeState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back to
  // the menu; anything else ends the program with its report.
  kit::InstallErrorTrap(state.ui);
  std::string keptAside;
  const bool finished = kit::FinishSeasonChange(con, &keptAside);
  // What a run killed while it wrote left of the season's files and of a backup.
  kit::ShowWelcome(state.ui, "Welcome to  Sports Management ", [&] {
    if (finished) kit::CenterText(con, 20, "The restore or new season a stop cut short has been completed");
    if (!keptAside.empty()) kit::CenterText(con, 20, keptAside);
    stats::RemoveLeftoverTemporaries(state.Folder());
    stats::RemoveLeftoverBackups(state.Folder());
  });
  MainMenu(state);
}

}  // namespace home
