#pragma once
// The command line of dralstat: dralstat [--dir DIR] COMMAND ...
#include <ostream>

namespace stats {

// Parses the arguments and runs the command. Exit status: that of the command, 0 for --help
// and --version, 2 for a usage error (reported on err with the usage).
int RunDralstat(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace stats
