#include "kit/error_trap.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"

namespace team {

namespace {

void WelcomeAndIndex(GameState& state) {
  console::Console& con = state.con();
  con.ClearScreen();
  kit::DrawTripleFrame(con, 10, 20, 14, 61);
  kit::CenterText(con, 12, "Welcome to  Team Statistics ");
  IndexGameFile(state);
  kit::CenterText(con, 23, "Press any key to continue...");
  // Any key goes on; it is not a menu key, and the clock is not shown here.
  do {
    con.SetCursor(false);
  } while (con.WaitKey(1000).empty());
  kit::DrawMainFrame(con);
}

}  // namespace

void RunDralGame(console::Console& con) {
  GameState state(con);
  kit::InstallErrorTrap(state.ui);
  try {
    WelcomeAndIndex(state);
  } catch (const kit::ResumeAtMainMenu&) {
    kit::DrawMainFrame(con);
  }
  MainMenu(state);
}

}  // namespace team
