#include "home/home_state.h"
#include "kit/program_shell.h"

namespace home {

void RunDralMain(console::Console& con) {
  HomeState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back to
  // the menu; anything else ends the program with its report.
  kit::InstallErrorTrap(state.ui);
  kit::ShowWelcome(state.ui, "Welcome to  Sports Management ", nullptr);
  MainMenu(state);
}

}  // namespace home
