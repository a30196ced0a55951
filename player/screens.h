#pragma once
// The procedures the player menu starts; each runs to completion and returns to the menu.
#include "kit/browser.h"
#include "kit/entry_form.h"
#include "player/player_state.h"

namespace player {

// The entry form's fields over the record, and its moves: Up on the game number goes to
// Errors Committed; PgUp and PgDn simply go on.
extern const kit::EntryForm kEntryForm;

void SelectPosition(PlayerState& state);      // 1
void AddPlayerGame(PlayerState& state);       // 2
void ViewPlayerRecords(PlayerState& state);   // 3
void PrintAllPlayerGames(PlayerState& state); // 4

// The editing mode over the record the view shows (record number `record` of the file): the
// fields edited at column 42 from the player's name, then Enter writes the record back and
// brings every later record's totals up to date, Esc reads it back unchanged. Returns the index
// position the view goes on at: the edited record's.
int EditShownRecord(PlayerState& state, const kit::BrowseStep& shown);

}  // namespace player
