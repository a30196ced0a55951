#pragma once
// Everything the team program keeps for the whole run: the console state of the screens, the
// game file with its index, the record buffer and what the add form remembers.
#include "kit/entry_form.h"
#include "season/journal.h"
#include "kit/record_file.h"
#include "kit/ui.h"
#include "season/game_record.h"
#include "season/season_files.h"

namespace team {

constexpr int kGameKeyLength = 5;
// The add form's twenty fields.
constexpr int kFormFieldCount = 20;

struct GameState {
  explicit GameState(console::Console& con) : ui(con, kit::DateForm::Long) {}

  kit::Ui ui;
  console::Console& con() { return ui.con; }
  GameRecord buffer;
  kit::RecordFile file{kGameFileName, kGameChannel, kGameRecordLength, 0, kGameKeyLength};
  int RecordCount() const { return file.Count(); }
  // The game number last entered or visited in this run, and the text last left in each other
  // field of the add form.
  kit::FormMemory memory{kFormFieldCount};
  console::Bytes& LastKeyName() { return memory.key; }
};

// Opens the game file, completes a post a crash cut short, counts and indexes its records
// (progress on row 18); for an empty file writes the zero totals file instead. Says whether an
// interrupted post was completed, or a journal that is not one of ours kept aside.
// Where the game file is write-protected the journal is kept for a later run (Keep), unless
// the caller is about to write (Complete: its writes meet the protection and are retried).
enum class JournalWhenReadOnly { Keep, Complete };
kit::JournalCompletion IndexGameFile(GameState& state, JournalWhenReadOnly readOnly = JournalWhenReadOnly::Keep);

// The whole program: welcome panel, indexing, main menu, until the user leaves.
void RunDralGame(console::Console& con);

// Draws the menu and dispatches keys; never returns (the program ends or transfers).
[[noreturn]] void MainMenu(GameState& state);

}  // namespace team
