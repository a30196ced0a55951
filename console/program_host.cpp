#include "console/program_host.h"

#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "text/errors.h"
#include "console/printer_device.h"
#include "console/terminal_backend.h"

namespace console {

namespace {

// The folder of the running executable, where the sibling programs stand.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace

int RunOnTerminal(const char* programName, const std::function<void(Console&)>& program) {
  std::setlocale(LC_ALL, "");
  setenv("ESCDELAY", "25", /*overwrite=*/0);
  // A write past a file-size limit fails with its error (answered as "Disk full" and retried
  // whole) instead of ending the program with the terminal still in the program's modes.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal: standard input and output must be a terminal\n",
                 programName);
    return 1;
  }
  std::unique_ptr<TerminalBackend> backend;
  try {
    backend = std::make_unique<TerminalBackend>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", programName, e.what());
    return 1;
  }
  auto fail = [&](const std::string& report) {
    backend->Restore();
    std::fprintf(stderr, "%s: %s\n", programName, report.c_str());
    return 1;
  };
  try {
    const std::unique_ptr<PrinterPort> printer = MakePrinter(std::getenv("DRAL_PRINTER"), ".");
    Console console(*backend, *printer, ".", ProgramFolder());
    program(console);
    return 0;
  } catch (const ProgramEnded& end) {
    if (end.report.empty()) return end.status;
    backend->Restore();
    std::fprintf(stderr, "%s: %s\n", programName, end.report.c_str());
    return end.status;
  } catch (const BasicError& e) {
    return fail("error " + std::to_string(e.number) + ": " + ErrorText(e.number));
  } catch (const std::exception& e) {
    return fail(e.what());
  } catch (...) {
    return fail("ended by an unknown failure");
  }
}

}  // namespace console
