#include "kit/error_trap.h"
#include "pitcher/pitcher_state.h"

namespace pitcher {

void OpenPitcherFile(PitcherState& state, int p) {
  console::Console& con = state.con();
  con.CloseAll();
  state.buffer.ClearGameFields();
  state.buffer.ClearTotals();
  state.selectedPitcher = p;
  state.file.emplace(PitcherFileName(p), p, kPitcherRecordLength, kKeyOffset, kKeyLength);
  try {
    // The latest record carries the season totals the next game is added to.
    if (std::optional<console::Bytes> latest = state.file->OpenAndIndex(con))
      state.buffer.bytes = *latest;
  } catch (const kit::FileRefused&) {
    // Another copy of the program works on this pitcher: none is selected here.
    state.selectedPitcher = 0;
    state.file.reset();
    throw;
  }
}

}  // namespace pitcher
