/*
 * Gives the command line its answer first; only when there is none does the menu take the
 * terminal.
 */
#include <iostream>

#include "console/command_line.h"
#include "console/program_host.h"
#include "home/about.h"
#include "home/home_state.h"

int main(int argc, char** argv) {
  if (const auto answered = console::AnswerCommandLine(argc, argv, home::kAbout, std::cout, std::cerr))
    return *answered;
  return console::RunOnTerminal("DralMain", home::RunDralMain);
}
