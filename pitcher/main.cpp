#include "console/program_host.h"
#include "pitcher/pitcher_state.h"

int main() { return console::RunOnTerminal("DralPtch", pitcher::RunDralPtch); }
