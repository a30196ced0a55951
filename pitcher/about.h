#pragma once
// What DralPtch says of itself on the command line.
#include "console/command_line.h"

namespace pitcher {

extern const console::ProgramAbout kAbout;

}  // namespace pitcher
