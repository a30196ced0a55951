/*
 * Defines the team menu as data and hands it to the shared menu runner. One table ties each key,
 * letter and screen row to a procedure, and small adapters give the shared utilities the signature
 * that table expects. Three hooks complete it: one draws the texts around the choices, one ends
 * the program, and one reopens and reindexes the game file if a procedure left it closed. All of
 * them work on the one GameState passed through the runner.
 */
#include <array>
#include <string>

#include "text/numbers.h"
#include "kit/delete_file_utility.h"
#include "kit/program_shell.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"
#include "team/screens.h"

namespace team {

namespace {

// Kept for the whole run because NeedsRecords hands out a pointer into it; a string local to that
// function would be gone by the time the pointer was read.
const std::string kNoRecords = std::string("There are no records in the ") + kGameFileName + " file";

void DeleteAFile(GameState& state) { kit::DeleteFileUtility(state.ui); }
void ToPlayers(GameState& state) { kit::TransferTo(state.ui, "DralPlyr"); }
void ToPitchers(GameState& state) { kit::TransferTo(state.ui, "DralPtch"); }
void ToMain(GameState& state) { kit::TransferTo(state.ui, "DralMain"); }

// Null means there is at least one record; otherwise the result is the text that says why the
// choice has nothing to work on.
const char* NeedsRecords(const GameState& state) {
  return state.RecordCount() == 0 ? kNoRecords.c_str() : nullptr;
}

using Choice = kit::MenuChoice<GameState>;

// The fields are digit, letter, screen row, text, procedure and an optional check. Choice 9 has 0
// for its letter, and choices without a check start even when the file is empty.
constexpr std::array<Choice, 9> kChoices = {{
    {'1', 'P', 8, "1 - Post Data on Last game. ", AddGameRecord},
    {'2', 'V', 9, "2 - View, Print or Mark a Game Record for Deletion. ", ViewGameRecords, NeedsRecords},
    {'3', 'L', 10, "3 - List all Game Stats on Printer. ", PrintAllGameRecords},
    {'4', 'C', 11, "4 - View or Print Cumulative Statistics. ", ViewTeamTotals, NeedsRecords},
    {'5', 'D', 12, "5 - Delete a marked record.", DeleteMarkedRecords},
    {'6', 'K', 13, "6 - Kill a DOS file. ", DeleteAFile},
    {'7', 'G', 14, "7 - Go to Individual statistics Module.", ToPlayers},
    {'8', 'R', 15, "8 - Go to Pitcher Statistics Module.", ToPitchers},
    {'9', 0, 16, "9 - Return to Main Program ", ToMain},
}};

void Farewell(GameState& state) {
  console::Console& con = state.con();
  // Files are closed before the farewell panel goes up, so nothing is still open during the delay
  // or when the program ends.
  con.CloseAll();
  con.ClearScreen();
  kit::CenterText(con, 12, " Thank you for using Team Statistics ");
  kit::DrawTripleFrame(con, 10, 20, 14, 61);
  kit::Delay(con, 2);
  con.ClearScreen();
  con.MoveCursor(1, 1);
  con.EndProgram();
}

// A procedure that closed the game file (the delete-a-file utility, a failed transfer) leaves
// it closed; reopening it here keeps every later choice working.
void ReopenGameFileIfClosed(GameState& state) {
  // Indexing reads the records again and rebuilds the index, so it is skipped while the file is
  // still open.
  if (state.file.IsOpen(state.con())) return;
  kit::DrawMainFrame(state.con());
  try {
    IndexGameFile(state);
  } catch (const kit::FileRefused& refusal) {
    kit::EndWithoutItsFile(state.ui, refusal);
  }
}

void DrawTexts(GameState& state) {
  console::Console& con = state.con();
  // The count is asked for at each drawing, so it follows the index after a purge or a reopening.
  kit::CenterText(con, 4, "There are" + console::IntegerText(state.RecordCount()) +
                              " records in the " + kGameFileName + " file");
  kit::CenterText(con, 5, " Press a Selection (1 - 8) ");
  kit::CenterText(con, 6, " Press <Esc> to quit ");
  kit::CenterText(con, 18, kit::kVersionLine);
  kit::CenterText(con, 19, kit::kCreditLine);
}

const kit::Menu<GameState> kMenu{
    "T E A M  S T A T I S T I C S  M E N U", 20, kChoices, "Press 1 - 8  or <LETTER> of selection",
    DrawTexts, Farewell, ReopenGameFileIfClosed};

}  // namespace

void MainMenu(GameState& state) { kit::RunMenu(state.ui, state, kMenu); }

}  // namespace team
