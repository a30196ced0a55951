#include "pitcher/pitcher_state.h"

namespace pitcher {

void RunDralPtch(console::Console& con) { con.EndProgram(); }

}  // namespace pitcher
