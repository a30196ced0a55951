#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"

namespace team {

void RunDralGame(console::Console& con) {
  GameState state(con);
  kit::InstallErrorTrap(state.ui);
  try {
    kit::ShowWelcome(state.ui, "Welcome to  Team Statistics ", [&] {
      if (IndexGameFile(state))
        kit::CenterText(con, 20, "The game being posted when the program stopped has been stored");
    });
  } catch (const kit::FileHeldElsewhere&) {
    kit::EndWithoutItsFile(state.ui);
  } catch (const kit::ResumeAtMainMenu&) {
    kit::DrawMainFrame(con);
  }
  MainMenu(state);
}

}  // namespace team
