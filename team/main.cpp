#include "console/program_host.h"
#include "team/game_state.h"

int main() { return console::RunOnTerminal("DralGame", team::RunDralGame); }
