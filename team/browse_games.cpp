// Main-menu choice 2: one game record at a time in key order, printed, marked or unmarked.
#include "text/numbers.h"
#include "kit/browser.h"
#include "kit/screen_helpers.h"
#include "team/game_printout.h"
#include "team/screens.h"

namespace team {

namespace {

// The step supplies only the position for the message; the paper copy is taken from state.buffer,
// so it shows whatever record the buffer holds at that moment.
void PrintShown(GameState& state, const kit::BrowseStep& step) {
  console::Console& con = state.con();
  kit::ClearRows(con, 21, 23, 1, 80);
  kit::CenterText(con, 23, "Printing record number" + console::IntegerText(step.position));
  PrintSingleRecord(state.ui, state.buffer);
}

// Rewrites only the record the lookup found, whole, with the new mark.
void SetMark(GameState& state, const kit::BrowseStep& step, char mark) {
  // With no record found there is no place in the file to write to, so the buffer is left
  // untouched too.
  if (!step.record) return;
  state.buffer.Set(DeleteMark, std::string(1, mark));
  // All 130 bytes go back, not just the mark, so the buffer must still hold the same record that
  // step.record points at.
  state.file.Rewrite(state.con(), *step.record, state.buffer.bytes);
  DrawRecordDisplay(state.con(), state.buffer);
}

}  // namespace

void ViewGameRecords(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "    V I E W   G A M E  S T A T I S T I C S   ");
  kit::ClearWorkArea(con);
  kit::Browse(state.ui, {
      .file = state.file,
      .buffer = state.buffer,
      .printPrompt = "  <P>rint    <M>ark    <U>nmark ",
      .emptyMessage = "There are no records in the DralGame.DAT file",
      .show = [&] { DrawRecordDisplay(con, state.buffer); },
      .beforeLookup =
          [&](int position) {
            state.buffer.ClearFields();
            // LastKeyName() returns a reference into the form memory, so this assignment also
            // changes the game number that memory keeps.
            state.LastKeyName() = state.file.KeyAt(position);
          },
      .keys = {{'P', [&](const kit::BrowseStep& s) { PrintShown(state, s); }},
               {'M', [&](const kit::BrowseStep& s) { SetMark(state, s, '*'); }},
               {'U', [&](const kit::BrowseStep& s) { SetMark(state, s, ' '); }}},
  });
}

}  // namespace team
