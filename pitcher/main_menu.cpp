/*
 * Runs the pitching menu as data: kChoices ties a key to its text, the procedure it starts and,
 * for choices 3 and 4, a condition, and kMenu joins that table with the callbacks for drawing,
 * leaving and recovering. MainMenu hands it to kit::RunMenu together with the state. A condition
 * returns the text that refuses a choice, or null when nothing stands in its way.
 */
#include <array>

#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "pitcher/pitcher_state.h"
#include "pitcher/screens.h"

namespace pitcher {

namespace {

void ToTeam(PitcherState& state) { kit::TransferTo(state.ui, "DralGame"); }
void ToMain(PitcherState& state) { kit::TransferTo(state.ui, "DralMain"); }
void ToPlayers(PitcherState& state) { kit::TransferTo(state.ui, "DRALPLYR"); }

const char* NeedsPitcher(const PitcherState& state) {
  return state.selectedPitcher == 0 ? "Use item #2 first to select a pitcher" : nullptr;
}

// Record numbers are signed 16-bit: a full file takes no more games, refused before the form.
const char* NeedsRoom(const PitcherState& state) {
  // The selection test has to come first: state.file is empty until a pitcher is selected, and
  // IsFull below dereferences it.
  if (const char* why = NeedsPitcher(state)) return why;
  return state.file->IsFull() ? "This pitcher's file is full - no more games can be added" : nullptr;
}

using Choice = kit::MenuChoice<PitcherState>;

// Choice 5 carries no condition because print-all opens the six files itself and afterwards
// restores the earlier selection, even when that was none.
constexpr std::array<Choice, 8> kChoices = {{
    {'1', 0, 7, " 1 - Review, initiate or change pitcher number assignments.", PitcherAssignmentMenu},
    {'2', 0, 8, " 2 - Go to Select pitcher file menu. ", SelectPitcherFile},
    {'3', 0, 9, " 3 - Enter current game data on selected pitcher. ", AddPitchingStats, NeedsRoom},
    {'4', 0, 10, " 4 - View or Print Statistics on individual Pitchers", ViewPitchingStats, NeedsPitcher},
    {'5', 0, 11, " 5 - View or Print Pitching Stats on all Game Appearances.", PrintAllPitchingStats},
    {'6', 0, 12, " 6 - Go to Team Statistics Module", ToTeam},
    {'7', 0, 13, " 7 - Go to Main Sports Management Module", ToMain},
    {'8', 0, 14, " 8 - Go to Players Statistics Module", ToPlayers},
}};

void Leave(PitcherState& state) {
  console::Console& con = state.con();
  con.CloseAll();
  con.ClearScreen();
  con.EndProgram();
}

// A failed transfer closed every file before it failed; the selected pitcher's file is opened
// again so that every later choice works on it.
void ReopenPitcherFileIfClosed(PitcherState& state) {
  // The order of the two tests matters: selectedPitcher is 0 whenever state.file is empty, so the
  // dereference is reached only with a file object present.
  if (state.selectedPitcher == 0 || state.file->IsOpen(state.con())) return;
  // Reopening also reloads the buffer with the latest record.
  OpenPitcherFile(state, state.selectedPitcher);
}

void DrawTexts(PitcherState& state) {
  console::Console& con = state.con();
  kit::CenterText(con, 4, " Press a Selection number  (1 - 8 ) or Press <ESC> to quit");
  kit::CenterText(con, 5, " First, You must select number of pitcher for entry or viewing. ");
  kit::CenterText(con, 16, "Use item #2 in every case to select pitcher for viewing.");
  kit::CenterText(con, 17, "Pitcher's number must be selected prior to data entry.");
  kit::CenterText(con, 21, kit::kVersionLine);
  kit::CenterText(con, 22, kit::kCreditLine);
}

const kit::Menu<PitcherState> kMenu{
    " P I T C H I N G   S T A T S   M E N U ", 10, kChoices,
    "Press 1 - 8  or <LETTER> of selection", DrawTexts, Leave, ReopenPitcherFileIfClosed};

}  // namespace

// Declared [[noreturn]], so RunMenu must never come back here; returning would be undefined
// behaviour.
void MainMenu(PitcherState& state) { kit::RunMenu(state.ui, state, kMenu); }

}  // namespace pitcher
