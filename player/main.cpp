/*
 * Returns the exit status of a command line that can be answered outright, otherwise runs the
 * player program's screens.
 */
#include <iostream>

#include "console/command_line.h"
#include "console/program_host.h"
#include "player/about.h"
#include "player/player_state.h"

int main(int argc, char** argv) {
  if (const auto answered = console::AnswerCommandLine(argc, argv, player::kAbout, std::cout, std::cerr))
    return *answered;
  return console::RunOnTerminal("DralPlyr", player::RunDralPlyr);
}
