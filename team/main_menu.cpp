#include <array>
#include <string>

#include "console/key_codes.h"
#include "console/numbers.h"
#include "kit/delete_file_utility.h"
#include "kit/error_trap.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"
#include "team/screens.h"

namespace team {

namespace {

using console::Bytes;

const std::string kNoRecords = std::string("There are no records in the ") + kGameFileName + " file";

struct MenuLine {
  int row;
  const char* text;
};

constexpr std::array<MenuLine, 9> kMenuLines = {{
    {8, "1 - Post Data on Last game. "},
    {9, "2 - View, Print or Mark a Game Record for Deletion. "},
    {10, "3 - List all Game Stats on Printer. "},
    {11, "4 - View or Print Cumulative Statistics. "},
    {12, "5 - Delete a marked record."},
    {13, "6 - Kill a DOS file. "},
    {14, "7 - Go to Individual statistics Module."},
    {15, "8 - Go to Pitcher Statistics Module."},
    {16, "9 - Return to Main Program "},
}};

constexpr const char* kVersionLine = "Version 1.0.   Season records for a team manager";
constexpr const char* kCreditLine = "Team, player and pitcher figures kept game by game.";

[[noreturn]] void Transfer(GameState& state, const char* program) {
  state.con().CloseAll();
  state.con().TransferTo(program);
}

void DeleteAFile(GameState& state) { kit::DeleteFileUtility(state.ui); }
void ToPlayers(GameState& state) { Transfer(state, "DralPlyr"); }
void ToPitchers(GameState& state) { Transfer(state, "DralPtch"); }
void ToMain(GameState& state) { Transfer(state, "DralMain"); }

struct MenuChoice {
  char digit;
  char letter;  // 0: none
  bool needsRecords;
  void (*run)(GameState&);
};

constexpr std::array<MenuChoice, 9> kChoices = {{
    {'1', 'P', false, AddGameRecord},
    {'2', 'V', true, ViewGameRecords},
    {'3', 'L', false, PrintAllGameRecords},
    {'4', 'C', true, ViewTeamTotals},
    {'5', 'D', false, DeleteMarkedRecords},
    {'6', 'K', false, DeleteAFile},
    {'7', 'G', false, ToPlayers},
    {'8', 'R', false, ToPitchers},
    {'9', 0, false, ToMain},
}};

const MenuChoice* ChoiceFor(const Bytes& key) {
  if (key.size() != 1) return nullptr;
  for (const MenuChoice& c : kChoices)
    if (key[0] == c.digit || (c.letter != 0 && key[0] == c.letter)) return &c;
  return nullptr;
}

[[noreturn]] void Farewell(GameState& state) {
  console::Console& con = state.con();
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
  if (state.con().files().IsOpen(kGameChannel)) return;
  kit::DrawMainFrame(state.con());
  IndexGameFile(state);
}

void DrawMenu(GameState& state) {
  console::Console& con = state.con();
  state.ui.InsertMode = true;
  kit::ClearWorkArea(con);
  kit::CenterText(con, 2, "T E A M  S T A T I S T I C S  M E N U");
  kit::CenterText(con, 4, "There are" + console::IntegerText(state.RecordCount()) +
                              " records in the " + kGameFileName + " file");
  kit::CenterText(con, 5, " Press a Selection (1 - 8) ");
  kit::CenterText(con, 6, " Press <Esc> to quit ");
  for (const MenuLine& line : kMenuLines) kit::WriteAt(con, line.row, 20, line.text);
  kit::CenterText(con, 18, kVersionLine);
  kit::CenterText(con, 19, kCreditLine);
}

// One key of the menu: true when the menu is to be drawn again.
bool ActOnKey(GameState& state) {
  const Bytes& key = state.ui.LastKey;
  if (key == console::keys::kEsc) Farewell(state);
  const MenuChoice* choice = ChoiceFor(key);
  if (choice == nullptr) {
    kit::MessageAndWait(state.ui, "Press 1 - 8  or <LETTER> of selection");
    return false;
  }
  if (choice->needsRecords && state.RecordCount() == 0) {
    kit::MessageAndWait(state.ui, kNoRecords);
    return false;
  }
  choice->run(state);
  return true;
}

}  // namespace

void MainMenu(GameState& state) {
  for (;;) {
    try {
      ReopenGameFileIfClosed(state);
      DrawMenu(state);
      do {
        kit::WaitKeyWithClock(state.ui);
      } while (!ActOnKey(state));
    } catch (const kit::ResumeAtMainMenu&) {
      // The trap has reported the fault; the menu is drawn afresh.
    }
  }
}

}  // namespace team
