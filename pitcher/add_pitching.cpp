// Main-menu choice 3: the form one game of the selected pitcher is typed into, then its figures
// added to the pitcher's running totals, the record appended and the index sorted again.
#include "kit/entry_form.h"
#include "kit/screen_helpers.h"
#include "pitcher/entry_form_table.h"
#include "pitcher/pitcher_display.h"
#include "pitcher/screens.h"

namespace pitcher {

namespace {

// The labels show the buffer's name as it stands (the record last read or added) before its
// game fields are blanked; its totals stay.
void DrawForm(PitcherState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "A D D  P I T C H I N G  S T A T I S T I C S");
  kit::ClearWorkArea(con);
  ShowEntryLabels(con, state.buffer, state.RecordCount());
  state.buffer.ClearGameFields();
}

// The totals the new record starts from are always those of the pitcher's latest record, not
// of whatever record the browser or print-all last left in the buffer.
void TakeLatestTotals(PitcherState& state) {
  const console::Bytes latest = state.file->ReadLatest(state.con());
  if (latest.empty()) {
    state.buffer.ClearTotals();
  } else {
    state.buffer.CopyTotalsFrom(PitcherGameRecord(latest));
  }
}

// The record is on the disk, flushed, before the menu comes back.
void StoreRecord(PitcherState& state) {
  console::Console& con = state.con();
  TakeLatestTotals(state);
  if (!AddGameToTotals(state.buffer)) {
    kit::MessageAndWait(state.ui, "A total would pass 999 or fall below -99 - game not added");
    return;
  }
  state.file->Append(con, state.buffer.bytes);
  state.file->Resort(con, 13);
  con.SetCursor(true, 11, 13);
}

}  // namespace

void AddPitchingStats(PitcherState& state) {
  // Esc at the confirmation leaves the form with nothing stored.
  const auto draw = [&] { DrawForm(state); };
  if (!kit::FillEntryForm(state.ui, kEntryForm, state.buffer, state.memory, draw, 0)) return;
  StoreRecord(state);
}

}  // namespace pitcher
