// Main-menu choice 3: the current position's records one at a time in key order, printed or
// handed to the editing mode.
#include "kit/browser.h"
#include "kit/screen_helpers.h"
#include "player/player_printout.h"
#include "player/screens.h"

namespace player {

void ViewPlayerRecords(PlayerState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "  V I E W  I N D I V I D U A L  S T A T S  ");
  state.buffer.ClearGameFields();
  kit::Browse(state.ui, {
      .file = *state.file,
      .buffer = state.buffer,
      .printPrompt = "    <P>rint    ",
      .emptyMessage = "There are no records for this position",
      .show = [&] { ShowPlayerRecord(state); },
      .beforeLookup = nullptr,
      .keys = {{'P', [&](const kit::BrowseStep& s) { PrintPlayerRecord(state, s.position); }},
               {'E', nullptr, [&](const kit::BrowseStep& s) { return EditShownRecord(state, s); }}},
  });
}

}  // namespace player
