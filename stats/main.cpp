/*
 * Hands the arguments and standard streams to RunDralstat, whose result becomes the exit status.
 */
#include <iostream>

#include "stats/cli.h"

int main(int argc, char** argv) { return stats::RunDralstat(argc, argv, std::cout, std::cerr); }
