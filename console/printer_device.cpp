/*
 * Chooses the printer port for a setting; a path port gets a function, so its path is worked out
 * at each opening.
 */
#include "console/printer_device.h"

#include "console/console.h"
#include "console/printer_command.h"
#include "console/printer_path.h"

namespace console {

namespace {

constexpr const char* kPrinterFile = "PRINTER.TXT";

std::string PrinterFileIn(const std::string& folder) {
  std::string path = FindInFolder(folder, kPrinterFile);
  if (!path.empty()) return path;
  if (folder.empty()) return kPrinterFile;
  // With nothing found, "." gives "./PRINTER.TXT" and "/" gives "/PRINTER.TXT".
  return folder.back() == '/' ? folder + kPrinterFile : folder + "/" + kPrinterFile;
}

}  // namespace

std::unique_ptr<PrinterPort> MakePrinter(const char* setting, const std::string& dataFolder) {
  // The folder is captured by value because the port calls the function after this one returns.
  if (setting == nullptr || *setting == '\0')
    return std::make_unique<PathPrinter>([dataFolder] { return PrinterFileIn(dataFolder); });
  const std::string value = setting;
  // front() needs a non-empty value, which the test above ensures.
  if (value.front() == '|') return std::make_unique<CommandPrinter>(value.substr(1));
  return std::make_unique<PathPrinter>([value] { return value; });
}

}  // namespace console
