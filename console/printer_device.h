#pragma once
// The real printer: DRAL_PRINTER names the destination. Unset, printouts are appended to
// "PRINTER.TXT" in the data folder; a path names a file or a printer device; "|command" pipes
// each printout to that command, one job per printout.
#include <memory>
#include <string>

#include "console/printer_port.h"

namespace console {

// setting: the value of DRAL_PRINTER, or nullptr when unset.
std::unique_ptr<PrinterPort> MakePrinter(const char* setting, const std::string& dataFolder);

}  // namespace console
