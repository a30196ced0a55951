#pragma once
// The fixed layouts of one player game record: the view screen's two columns, and the printed
// body the one-record printout and Print all share.
#include <array>

#include "console/console.h"
#include "kit/labelled_items.h"
#include "player/player_state.h"

namespace player {

// Left column first, then the right one, which covers a long name on row 6.
extern const std::array<kit::LabelledField, 26> kRecordDisplay;
extern const std::array<kit::PrintedLine, 13> kRecordBody;

// Names the current position in the buffer's Position Played field, then draws the buffer on
// rows 5 to 17 with row 19 blanked.
void ShowPlayerRecord(PlayerState& state);
// The thirteen lines of the buffer.
void PrintRecordBody(console::Console& con, const PlayerRecord& record);
// The record shown in the view, index position `slot`, with its header and footer.
void PrintPlayerRecord(PlayerState& state, int slot);

}  // namespace player
