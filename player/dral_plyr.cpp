#include "kit/error_trap.h"
#include "kit/program_shell.h"
#include "player/player_state.h"
#include "season/positions.h"

namespace player {

void RunDralPlyr(console::Console& con) {
  PlayerState state(con);
  // Printer and disk faults are reported and retried; a missing sibling program comes back to
  // the menu; anything else ends the run with its report.
  kit::InstallErrorTrap(state.ui);
  kit::FinishSeasonChange(con);
  // An edit a kill cut short leaves the temporary of its position file, which goes now (unless
  // another copy of the program holds that position).
  kit::ShowWelcome(state.ui, "Welcome to Individual Statistics ", [&] {
    for (const Position& position : kPositions) con.RemoveLeftoverTemporaries(position.fileName);
  });
  MainMenu(state);
}

}  // namespace player
