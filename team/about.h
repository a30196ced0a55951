#pragma once
// What DralGame says of itself on the command line.
#include "console/command_line.h"

namespace team {

extern const console::ProgramAbout kAbout;

}  // namespace team
