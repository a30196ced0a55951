#include "kit/program_shell.h"
#include "pitcher/pitcher_state.h"

namespace pitcher {

void RunDralPtch(console::Console& con) {
  PitcherState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back
  // to the menu; anything else ends the program with its report.
  kit::InstallErrorTrap(state.ui);
  // No pitcher file is opened until the user selects a pitcher.
  kit::ShowWelcome(state.ui, "Welcome to  Pitcher Stats ", {});
  MainMenu(state);
}

}  // namespace pitcher
