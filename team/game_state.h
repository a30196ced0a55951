#pragma once
// Everything the team program keeps for the whole run: the console state of the screens, the
// record buffer, the key index of the game file and what the add form remembers.
#include <array>

#include "kit/key_index.h"
#include "kit/ui.h"
#include "team/game_record.h"

namespace team {

inline constexpr const char* kGameFileName = "DralGame.DAT";
inline constexpr const char* kTotalsFileName = "DralGame.seq";
constexpr int kGameChannel = 1;
constexpr int kTotalsChannel = 6;
constexpr int kGameKeyLength = 5;
// The add form's twenty fields.
constexpr int kFormFieldCount = 20;

struct GameState {
  explicit GameState(console::Console& con) : ui(con, kit::DateForm::Long) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  GameRecord buffer;
  kit::KeyIndex index{kGameKeyLength};
  // The record count is the number of index entries: the index always holds one per record.
  int RecordCount() const { return index.Count(); }
  // The game number last entered or visited in this run.
  console::Bytes LastKeyName;
  // The text last left in each field of the add form (index 0 unused: the game number is
  // LastKeyName).
  std::array<console::Bytes, kFormFieldCount> lastEntered;
};

// Opens the game file, counts and indexes its records (progress on row 18); for an empty file
// writes the zero totals file instead.
void IndexGameFile(GameState& state);

// The whole program: welcome panel, indexing, main menu, until the user leaves.
void RunDralGame(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(GameState& state);

}  // namespace team
