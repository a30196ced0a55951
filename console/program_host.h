#pragma once
// Runs one of the programs on the real terminal and printer.
#include <functional>

#include "console/console.h"

namespace console {

// Sets up the terminal, runs program until it ends (EndProgram, a transfer, an untrapped
// error), restores the terminal on every way out, and reports an untrapped error naming its
// text. The data folder is the current directory; the sibling programs are looked for in the
// folder of the running executable. Returns the process exit status.
int RunOnTerminal(const char* programName, const std::function<void(Console&)>& program);

}  // namespace console
