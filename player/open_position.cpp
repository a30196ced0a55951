#include "player/player_state.h"
#include "player/positions.h"

namespace player {

void OpenPosition(PlayerState& state, int position) {
  console::Console& con = state.con();
  con.CloseAll();
  state.buffer.ClearGameFields();
  state.buffer.ClearTotals();
  state.position = position;
  state.file.emplace(PositionNumbered(position).fileName, position, kPlayerRecordLength,
                     kPlayerFields[GameNumber].offset, kGameNumberLength);
  if (const std::optional<console::Bytes> latest = state.file->OpenAndIndex(con))
    state.buffer.bytes = *latest;
}

}  // namespace player
