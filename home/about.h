#pragma once
// What DralMain says of itself on the command line.
#include "console/command_line.h"

namespace home {

extern const console::ProgramAbout kAbout;

}  // namespace home
