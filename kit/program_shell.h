#pragma once
// What every program's shell is made of: the welcome panel, the main menu as one table of
// choices, the transfer to a sibling program, and the way back to the menu after a fault.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "kit/error_trap.h"
#include "kit/screen_helpers.h"
#include "kit/ui.h"

namespace kit {

// The version and credit lines the menus show.
inline constexpr const char* kVersionLine = "Version 1.0.   Season records for a team manager";
inline constexpr const char* kCreditLine = "Team, player and pitcher figures kept game by game.";

// The triple-framed welcome text; work (may be empty) runs while the panel is up (DralGame
// indexes its file there). Then "Press any key to continue...", a key without the clock, and
// the main frame.
void ShowWelcome(Ui& ui, std::string_view text, const std::function<void()>& work);

// A change of the season's files as a whole (a restore, a new season) that a crash cut short is
// finished, so that the program never sees some files old and some new; every program does this
// first, before it touches a file. Where it cannot be finished now (a write-protected folder,
// another program finishing it), it is left for a later start. True when one was finished. A
// journal that cannot be used is kept aside instead; keptAside, when given, is then set to what
// to tell the user.
bool FinishSeasonChange(console::Console& con, std::string* keptAside = nullptr);

// A program that cannot go on without a file it was refused (another copy holds it, or it is
// not a regular file): every file closed, the screen cleared, the end with status 1 and the
// refusal as its report (the trap's message has already waited for a key).
[[noreturn]] void EndWithoutItsFile(Ui& ui, const FileRefused& refusal);

// Closes every file, then starts the named program in place of this one. A missing program
// raises 53, which the error trap answers with "File not found" and the way back to the menu.
[[noreturn]] void TransferTo(Ui& ui, const char* program);

// One line of a main menu: the key (and letter, 0 for none) that chooses it, where its text
// stands, and what it runs. refuse, when given, names why the choice cannot run now (nullptr:
// it can).
template <class State>
struct MenuChoice {
  char digit;
  char letter;
  int row;
  const char* text;
  void (*run)(State&);
  const char* (*refuse)(const State&) = nullptr;
};

template <class State>
struct Menu {
  const char* title;
  int itemColumn;
  std::span<const MenuChoice<State>> choices;
  const char* invalidKeyMessage;
  // Writes the menu's own texts (the title and items are written from the table).
  void (*drawTexts)(State&);
  // Esc: the program's farewell, which never returns, or a question first that may.
  void (*leave)(State&);
  // Run before every drawing, after a choice or a fault: reopens what a procedure closed.
  void (*beforeDraw)(State&) = nullptr;
};

// The main frame drawn again (a screen may have written over its header or bottom row), the
// work area cleared and the title shown.
void DrawMenuFrame(Ui& ui, std::string_view title);

// The choice the key names, or nullptr.
template <class State>
const MenuChoice<State>* FindChoice(const console::Bytes& key,
                                    std::span<const MenuChoice<State>> choices) {
  if (key.size() != 1) return nullptr;
  for (const MenuChoice<State>& c : choices)
    if (key[0] == c.digit || (c.letter != 0 && key[0] == c.letter)) return &c;
  return nullptr;
}

// Draws the menu and dispatches keys, upper-cased, until a choice leaves the program. A fault
// the error trap sends back to the menu draws it afresh. Never returns.
template <class State>
[[noreturn]] void RunMenu(Ui& ui, State& state, const Menu<State>& menu) {
  for (;;) {
    try {
      if (menu.beforeDraw) menu.beforeDraw(state);
      ui.InsertMode = true;
      DrawMenuFrame(ui, menu.title);
      menu.drawTexts(state);
      for (const MenuChoice<State>& c : menu.choices) {
        ui.con.MoveCursor(c.row, menu.itemColumn);
        ui.con.WriteText(c.text, true);
      }
      for (;;) {
        WaitKeyWithClock(ui);
        const MenuChoice<State>* choice = FindChoice(ui.LastKey, menu.choices);
        if (ui.LastKey.size() == 1 && ui.LastKey[0] == 27) {
          // A leave that asks first may come back: the menu waits for its next key.
          menu.leave(state);
          continue;
        }
        if (choice == nullptr) {
          MessageAndWait(ui, menu.invalidKeyMessage);
          continue;
        }
        if (const char* why = choice->refuse ? choice->refuse(state) : nullptr) {
          MessageAndWait(ui, why);
          continue;
        }
        choice->run(state);
        break;
      }
    } catch (const ResumeAtMainMenu&) {
      // The trap has reported the fault; the menu is drawn afresh.
    }
  }
}

}  // namespace kit
