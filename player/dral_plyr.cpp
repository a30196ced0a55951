#include "player/player_state.h"

namespace player {

void RunDralPlyr(console::Console& con) { con.EndProgram(); }

}  // namespace player
