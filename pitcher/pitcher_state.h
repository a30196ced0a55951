#pragma once
#include "console/console.h"

namespace pitcher {

// The whole program: welcome panel, main menu, until the user leaves.
void RunDralPtch(console::Console& con);

}  // namespace pitcher
