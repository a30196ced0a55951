#include "kit/error_trap.h"
#include "kit/program_shell.h"
#include "player/player_state.h"

namespace player {

void RunDralPlyr(console::Console& con) {
  PlayerState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back to
  // the menu; anything else ends the run with its report.
  kit::InstallErrorTrap(state.ui);
  kit::ShowWelcome(state.ui, "Welcome to Individual Statistics ", nullptr);
  MainMenu(state);
}

}  // namespace player
