// Main-menu choice 4: the selected pitcher's records one at a time in game-number order,
// each printable as a one-record sheet.
#include "kit/browser.h"
#include "kit/screen_helpers.h"
#include "pitcher/pitcher_display.h"
#include "pitcher/screens.h"

namespace pitcher {

// Needs a selected pitcher, because state.file is dereferenced for the browser. Esc at the first
// prompt returns with the buffer untouched.
void ViewPitchingStats(PitcherState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "    V I E W   P I T C H I N G   S T A T S  ");
  kit::CenterText(con, 4, "Press <Enter> to view a record");
  kit::CenterText(con, 5, "Press <Esc> to return to Main Menu");
  if (!kit::WaitForEnterOrEsc(state.ui)) return;

  kit::ClearWorkArea(con);
  // The labels are drawn from the buffer as it stands, so this comes before ClearGameFields.
  ShowEntryLabels(con, state.buffer, state.RecordCount());
  state.buffer.ClearGameFields();
  // The callbacks capture by reference and read state.buffer when they are called, not as it is
  // now.
  kit::Browse(state.ui, {
      .file = *state.file,
      .buffer = state.buffer,
      .printPrompt = "    <P>rint   ",
      .emptyMessage = "There are no records for this pitcher",
      .show = [&] { ShowPitcherRecord(con, state.buffer); },
      .beforeLookup = {},
      .keys = {{'P',
                [&](const kit::BrowseStep&) {
                  PrintPitcherRecord(state.ui, state.buffer);
                  // Puts the browser's title back on row 2 after printing.
                  kit::ShowTitle(con, " V I E W  P I T C H I N G  S T A T S  ");
                }}},
  });
}

}  // namespace pitcher
