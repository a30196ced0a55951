#include "home/home_state.h"
#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "season/leftovers.h"
#include "season/season_backups.h"

namespace home {

namespace {

// Passed on to the programs DralMain starts, and by them along their transfers: a start of
// DralMain that finds it is a return to the home screen, which shows the menu at once.
constexpr const char* kFromHome = "DRAL_FROM_HOME";

}  // namespace

void RunDralMain(console::Console& con) {
  HomeState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back to
  // the menu; anything else ends the program with its report.
  kit::InstallErrorTrap(state.ui);
  std::string keptAside;
  const bool finished = kit::FinishSeasonChange(con, &keptAside);
  const bool returning = con.PassedOn(kFromHome) == "1";
  con.PassOn(kFromHome, "1");
  // What a run killed while it wrote left of the season's files and of a backup.
  auto tidy = [&] {
    stats::RemoveLeftoverTemporaries(state.Folder());
    stats::RemoveLeftoverBackups(state.Folder());
  };
  // A return shows the menu at once, unless there is something to tell.
  if (returning && !finished && keptAside.empty()) {
    tidy();
  } else {
    kit::ShowWelcome(state.ui, "Welcome to  Sports Management ", [&] {
      if (finished) kit::CenterText(con, 20, "The restore or new season a stop cut short has been completed");
      if (!keptAside.empty()) kit::CenterText(con, 20, keptAside);
      tidy();
    });
  }
  MainMenu(state);
}

}  // namespace home
