#pragma once
// Everything the pitcher program keeps for the whole run: the console state of the screens,
// the selected pitcher, the one open pitcher file with its index, the record buffer and what
// the entry form remembers.
#include <optional>

#include "kit/entry_form.h"
#include "kit/record_file.h"
#include "kit/ui.h"
#include "season/pitcher_record.h"
#include "season/season_files.h"

namespace pitcher {

// The entry form's nine fields.
constexpr int kFormFieldCount = 9;

struct PitcherState {
  explicit PitcherState(console::Console& con) : ui(con, kit::DateForm::Short) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  // 0 until a pitcher is chosen in this run; then the number of the open pitcher file.
  int selectedPitcher = 0;
  PitcherGameRecord buffer;
  // The open pitcher file; none until a pitcher is selected.
  std::optional<kit::RecordFile> file;
  int RecordCount() const { return file ? file->Count() : 0; }
  // The game number and the text last left in each other field of the entry form.
  kit::FormMemory memory{kFormFieldCount};
};

// Closes every file and opens pitcher p's (created empty when absent): record count, key index
// and the record buffer holding its latest record (blank fields for an empty file). Also makes
// p the selected pitcher. Precondition: p is 1 to 6.
void OpenPitcherFile(PitcherState& state, int p);

// The whole program: welcome panel, main menu, until the user leaves.
void RunDralPtch(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(PitcherState& state);

}  // namespace pitcher
