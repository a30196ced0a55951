#pragma once
// Everything the player program keeps for the whole run: the console state of the screens, the
// current position with its open file and index, the record buffer and what the entry form
// remembers.
#include <optional>
#include <string>

#include "kit/entry_form.h"
#include "kit/record_file.h"
#include "kit/ui.h"
#include "season/player_record.h"

namespace player {

// The entry form's twelve fields: the game number, the player's name and the ten figures.
constexpr int kFormFieldCount = 12;

struct PlayerState {
  explicit PlayerState(console::Console& con) : ui(con, kit::DateForm::Short) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  // Starts as zero bytes; never reset as a whole.
  PlayerRecord buffer;
  // 0 until a position is first chosen (or Print all opens them in turn).
  int position = 0;
  // The menu's name of the position chosen last; Print all leaves it alone.
  std::string displayName;
  // The current position's file, on the channel of its number; empty while position is 0.
  std::optional<kit::RecordFile> file;
  int RecordCount() const { return file ? file->Count() : 0; }
  kit::FormMemory memory{kFormFieldCount};
};

// Makes position (1 to 12) current: closes every file, blanks the buffer's game fields and
// totals, opens the position's file (created if absent) and indexes it; the buffer is left
// holding its latest record when it has any.
void OpenPosition(PlayerState& state, int position);

// The whole program: welcome panel, main menu, until the user leaves.
void RunDralPlyr(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(PlayerState& state);

}  // namespace player
