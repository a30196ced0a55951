#include <signal.h>

#include <iostream>

#include "dralstat/cli.h"

int main(int argc, char** argv) {
  // A reader of standard output gone away is a failed write the tool reports, never a signal
  // that ends it, not even at the last flush on the way out.
  signal(SIGPIPE, SIG_IGN);
  return stats::RunDralstat(argc, argv, std::cout, std::cerr);
}
