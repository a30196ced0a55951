#pragma once
// What a full-screen program answers on the command line before it takes the terminal: its
// help and version on standard output, a usage line on standard error for anything else. No
// file is touched and no terminal needed.
#include <optional>
#include <ostream>

namespace console {

struct ProgramAbout {
  const char* name;
  // The text of --help after the usage line: what the program keeps and where, and its keys.
  // The environment all the programs share follows it, then the programs to see also.
  const char* help;
  const char* seeAlso;
};

// The version the programs were built as.
const char* ProgramVersion();

// nullopt when the program is to run (no arguments); otherwise the exit status, the answer
// written: 0 for --help or --version, 2 for an unknown option or argument.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramAbout& about,
                                     std::ostream& out, std::ostream& err);

}  // namespace console
