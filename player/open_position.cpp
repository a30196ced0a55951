#include "kit/error_trap.h"
#include "player/player_state.h"
#include "season/positions.h"

namespace player {

void OpenPosition(PlayerState& state, int position) {
  console::Console& con = state.con();
  con.CloseAll();
  state.buffer.ClearGameFields();
  state.buffer.ClearTotals();
  state.position = position;
  state.file.emplace(PositionNumbered(position).fileName, position, kPlayerRecordLength,
                     kPlayerFields[GameNumber].offset, kGameNumberLength);
  try {
    if (const std::optional<console::Bytes> latest = state.file->OpenAndIndex(con))
      state.buffer.bytes = *latest;
  } catch (const kit::FileRefused&) {
    // Another copy of the program works on this position: no position is open here.
    state.position = 0;
    state.displayName.clear();
    state.file.reset();
    throw;
  }
}

}  // namespace player
