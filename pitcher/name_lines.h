#pragma once
// The six pitcher names as the assignment and selection screens show them.
#include <vector>

#include "console/console.h"

namespace pitcher {

// " Pitcher # n name is: " and the name, at column 20 of rows 7 to 12; a pitcher the file
// holds no name for shows its label alone.
void ShowPitcherNames(console::Console& con, const std::vector<console::Bytes>& names);

}  // namespace pitcher
