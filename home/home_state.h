#pragma once
// Everything the home program keeps for the whole run: the console state of its screens. The
// season itself is read anew from the data folder by every screen that shows it.
#include <string>

#include "kit/ui.h"

namespace home {

struct HomeState {
  explicit HomeState(console::Console& con) : ui(con, kit::DateForm::Long) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  const std::string& Folder() { return ui.con.files().Folder(); }
};

// The whole program: welcome panel, main menu, until the user leaves or starts another program.
void RunDralMain(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(HomeState& state);

}  // namespace home
