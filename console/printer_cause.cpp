#include "console/printer_cause.h"

#include <sys/wait.h>

#include "text/errors.h"

namespace console {

namespace {

constexpr std::string_view kCut = "...";

// before + name + after, the name cut (at its end, or for a path at its start) so that the
// whole fits on the line.
std::string Fitted(std::string_view before, std::string_view name, std::string_view after, bool keepEnd) {
  const std::size_t room = kCauseWidth - before.size() - after.size();
  std::string shown(name);
  if (shown.size() > room) {
    const std::size_t kept = room - kCut.size();
    shown = keepEnd ? std::string(kCut) + shown.substr(shown.size() - kept)
                    : shown.substr(0, kept) + std::string(kCut);
  }
  return std::string(before) + shown + std::string(after);
}

}  // namespace

std::string CommandName(std::string_view command) {
  const std::size_t start = command.find_first_not_of(" \t");
  if (start == std::string_view::npos) return "";
  const std::size_t end = command.find_first_of(" \t", start);
  return std::string(command.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string CommandEndCause(std::string_view name, int status, bool readAll) {
  std::string after;
  if (WIFSIGNALED(status)) {
    after = " ended by signal " + std::to_string(WTERMSIG(status));
  } else {
    const int code = WEXITSTATUS(status);
    // The shell says 127 for a command it cannot find.
    const char* what = code == 127 ? " not found" : code == 0 && !readAll ? " stopped reading" : " failed";
    after = what + std::string(" (exit status ") + std::to_string(code) + ")";
  }
  return Fitted("Printer command ", name, after, false);
}

std::string CommandNotStartedCause(std::string_view name) {
  return Fitted("Printer command ", name, " could not be started", false);
}

std::string MissingFolderCause(std::string_view folder) {
  return Fitted("Printer folder ", folder, " not found", true);
}

}  // namespace console
