#pragma once
// What DralPlyr says of itself on the command line.
#include "console/command_line.h"

namespace player {

extern const console::ProgramAbout kAbout;

}  // namespace player
