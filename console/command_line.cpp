/*
 * Matches the first argument against the help and version spellings and writes to the caller's
 * streams; nothing here exits, so the caller must act on the returned status.
 */
#include "console/command_line.h"

#include <string_view>

#ifndef DRAL_VERSION
// A build that sets its own value must define it as a quoted string, since ProgramVersion returns
// it as const char*.
#define DRAL_VERSION "0.0.0"
#endif

namespace console {

namespace {

// Printed straight after about.help, which must therefore end with its own newline.
constexpr const char* kEnvironment =
    "Environment:\n"
    "  DRAL_PRINTER  where printouts go. Unset: appended to PRINTER.TXT in the data\n"
    "                folder. A path: a file or a printer device such as /dev/usb/lp0.\n"
    "                \"|command\": each printout piped to the command, e.g. \"|lp\".\n";

}  // namespace

const char* ProgramVersion() { return DRAL_VERSION; }

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramAbout& about,
                                     std::ostream& out, std::ostream& err) {
  // Also covers an argc of 0, where argv[1] must not be read.
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && (first == "--help" || first == "-h")) {
    out << "Usage: " << about.name << " [--help | --version]\n\n"
        << about.help << kEnvironment << "\nSee also " << about.seeAlso << ".\n";
    return 0;
  }
  if (argc == 2 && (first == "--version" || first == "-V")) {
    out << about.name << " " << ProgramVersion() << "\n";
    return 0;
  }
  // An empty argument has no leading dash, so it is reported as unexpected argument ''.
  err << about.name << ": " << (first.starts_with("-") ? "unknown option '" : "unexpected argument '")
      << first << "'\n"
      << "Usage: " << about.name << " [--help | --version]\n"
      << "Started without arguments, it runs full screen on the data files of the current folder.\n";
  return 2;
}

}  // namespace console
