/*
 * Shows the player menu and sends each choice to its screen or to another program. MainMenu hands
 * kit::RunMenu the one table kMenu, which ties together the choices, the texts drawn around them,
 * the way out and the repair after a failed transfer. The handlers share a single PlayerState, so
 * the position set by choice 1 is the one the later choices work on.
 */
#include <array>

#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "player/screens.h"

namespace player {

namespace {

void ToTeam(PlayerState& state) { kit::TransferTo(state.ui, "DralGame"); }
void ToMain(PlayerState& state) { kit::TransferTo(state.ui, "DralMain"); }
void ToPitchers(PlayerState& state) { kit::TransferTo(state.ui, "DralPtch"); }

// Entering and viewing work on the current position's file: there is none before choice 1.
const char* NeedsPosition(const PlayerState& state) {
  return state.position == 0 ? "Use choice #1 first to select a position" : nullptr;
}

using Choice = kit::MenuChoice<PlayerState>;

// Choices 2 and 3 carry the guard because they need an open file: ViewPlayerRecords dereferences
// state.file without testing it. Choice 4 opens the twelve files itself and so needs no position.
constexpr std::array<Choice, 7> kChoices = {{
    {'1', 0, 8, " 1 - Select Player Position for data entry or viewing. ", SelectPosition},
    {'2', 0, 9, " 2 - Enter and edit as you enter, Game Hit and Field Stats. ", AddPlayerGame, NeedsPosition},
    {'3', 0, 10, " 3 - View or Print Statistics on individual Players.", ViewPlayerRecords, NeedsPosition},
    {'4', 0, 11, " 4 - Print All Statistics for each game to date", PrintAllPlayerGames},
    {'5', 0, 12, " 5 - Go to Team Statistics Module", ToTeam},
    {'6', 0, 13, " 6 - Go to Main Sports Management Module", ToMain},
    {'7', 0, 14, " 7 - Go to Pitcher Statistics Module", ToPitchers},
}};

void Leave(PlayerState& state) {
  console::Console& con = state.con();
  con.CloseAll();
  con.ClearScreen();
  con.EndProgram();
}

// A transfer that failed closed every file first; the current position is opened again so that
// every later choice works on it.
void ReopenPositionIfClosed(PlayerState& state) {
  // The position is tested first, since state.file is empty at 0 and must not be dereferenced.
  if (state.position == 0 || state.file->IsOpen(state.con())) return;
  OpenPosition(state, state.position);
}

void DrawTexts(PlayerState& state) {
  console::Console& con = state.con();
  kit::CenterText(con, 4, " Press a Selection (1 - 7 ) or Press <ESC> to quit");
  kit::CenterText(con, 5, " Menu Choice #1 must be used to select or change position played.");
  kit::CenterText(con, 6, " Selection must be made prior to using choices 2 - 5 ");
  kit::ClearRows(con, 16, 16, 2, 78);
  kit::WriteAt(con, 16, 10, " Position selected for viewing is: " + state.displayName);
}

const kit::Menu<PlayerState> kMenu{
    "B A S E B A L L / S O F T B A L L  M E N U", 10, kChoices,
    "Press 1 - 7  or <LETTER> of selection", DrawTexts, Leave, ReopenPositionIfClosed};

}  // namespace

void MainMenu(PlayerState& state) { kit::RunMenu(state.ui, state, kMenu); }

}  // namespace player
