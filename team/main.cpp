/*
 * Lets command-line options that need no screen answer and exit; otherwise runs the team program
 * on the terminal.
 */
#include <iostream>

#include "console/command_line.h"
#include "console/program_host.h"
#include "team/about.h"
#include "team/game_state.h"

int main(int argc, char** argv) {
  if (const auto answered = console::AnswerCommandLine(argc, argv, team::kAbout, std::cout, std::cerr))
    return *answered;
  return console::RunOnTerminal("DralGame", team::RunDralGame);
}
