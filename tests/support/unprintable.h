#pragma once
// The printers that cannot print, for the tests of the way out of their messages: one that is
// off and stays off, a named pipe nobody reads, and a command that fails; each with the message
// it is answered with.
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>

#include "console/printer_command.h"
#include "console/printer_path.h"
#include "support/program_fixture.h"

namespace testing_support {

struct Unprintable {
  const char* what;
  std::function<std::unique_ptr<console::PrinterPort>()> make;
  const char* message;
};

// A named pipe of its own that no program reads.
inline const std::string& NobodyReads() {
  static const std::string fifo = [] {
    static TempFolder folder;
    const std::string path = folder.File("printer.fifo");
    mkfifo(path.c_str(), 0600);
    return path;
  }();
  return fifo;
}

inline const Unprintable kUnprintable[] = {
    {"off", [] { return std::make_unique<FailingPrinter>(1, console::kDeviceFault, 1000); },
     "Printer not on - turn it on and"},
    {"a named pipe nobody reads",
     [] { return std::make_unique<console::PathPrinter>([] { return NobodyReads(); }); },
     "Printer not on - turn it on and"},
    {"a failing command", [] { return std::make_unique<console::CommandPrinter>("false"); },
     "Printer command false failed (exit status 1)"},
};

}  // namespace testing_support
