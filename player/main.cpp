#include "console/program_host.h"
#include "player/player_state.h"

int main() { return console::RunOnTerminal("DralPlyr", player::RunDralPlyr); }
