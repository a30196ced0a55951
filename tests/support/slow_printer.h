#pragma once
// The printer slower than the programs (slow_printer.py beside this file): a reader that takes a
// small piece of its input at a time, at a given number of bytes a second, and appends what it
// has read to a file at once. The suites that use it are given its path as DRAL_SLOW_PRINTER.
#include <string>

namespace testing_support {

// The command for DRAL_PRINTER's "|command" (or CommandPrinter) printing into out.
inline std::string SlowPrinterCommand(int bytesPerSecond, const std::string& out) {
  return std::string("python3 ") + DRAL_SLOW_PRINTER + " " + std::to_string(bytesPerSecond) + " " + out;
}

// The command of a print server reading the named pipe into out.
inline std::string SlowPrinterReading(const std::string& fifo, int bytesPerSecond, const std::string& out) {
  return std::string("python3 ") + DRAL_SLOW_PRINTER + " --from " + fifo + " " + std::to_string(bytesPerSecond) +
         " " + out;
}

}  // namespace testing_support
