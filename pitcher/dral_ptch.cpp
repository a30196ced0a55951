#include "kit/program_shell.h"
#include "pitcher/pitcher_state.h"

namespace pitcher {

void RunDralPtch(console::Console& con) {
  PitcherState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back
  // to the menu; anything else ends the program with its report.
  kit::InstallErrorTrap(state.ui);
  kit::FinishSeasonChange(con);
  // No pitcher file is opened until the user selects a pitcher; a names rewrite a kill cut
  // short leaves its temporary, which goes now.
  kit::ShowWelcome(state.ui, "Welcome to  Pitcher Stats ",
                   [&] {
                     con.RemoveLeftoverTemporaries(kNamesFileName);
                     for (int p = 1; p <= kPitcherCount; ++p)
                       con.RemoveLeftoverTemporaries(PitcherFileName(p));
                   });
  MainMenu(state);
}

}  // namespace pitcher
