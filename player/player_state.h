#pragma once
#include "console/console.h"

namespace player {

// The whole program: welcome panel, main menu, until the user leaves.
void RunDralPlyr(console::Console& con);

}  // namespace player
