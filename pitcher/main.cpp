/*
 * Lets the command line be answered first, and starts the full-screen program only when that gives
 * no exit code.
 */
#include <iostream>

#include "console/command_line.h"
#include "console/program_host.h"
#include "pitcher/about.h"
#include "pitcher/pitcher_state.h"

int main(int argc, char** argv) {
  if (const auto answered = console::AnswerCommandLine(argc, argv, pitcher::kAbout, std::cout, std::cerr))
    return *answered;
  return console::RunOnTerminal("DralPtch", pitcher::RunDralPtch);
}
