#pragma once
// Everything the home program keeps for the whole run: the console state of its screens and
// the season at a glance above the menu, read again only when the season's files change. The
// other screens read the season anew from the data folder.
#include <array>
#include <optional>
#include <string>

#include "text/text.h"
#include "kit/ui.h"
#include "season/season_stamp.h"

namespace home {

struct HomeState {
  explicit HomeState(console::Console& con) : ui(con, kit::DateForm::Long) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  const std::string& Folder() { return ui.con.files().Folder(); }

  // The rows above the menu and the files they were read from.
  struct Glance {
    stats::SeasonStamp stamp;
    std::array<console::Bytes, 4> lines;
  };
  std::optional<Glance> glance;
};

// The whole program: welcome panel, main menu, until the user leaves or starts another program.
void RunDralMain(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(HomeState& state);

}  // namespace home
