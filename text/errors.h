#pragma once
// Run-time errors by number, as every service of the console raises them.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace console {

enum ErrorNumber : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
  // A data file another run of a program holds (its lock is taken).
  kFileInUse = 75,
  // A data file, journal or lock that is not a regular file (a FIFO, a device, a folder).
  kNotRegularFile = 76,
  // A data file that is a symbolic link to a file outside the data folder.
  kLinkOutsideFolder = 77,
  // A journal that names a file not of its program, or is not whole.
  kDamagedJournal = 78,
};

// The error's own text, such as "File not found"; "Unprintable error" for a number without one.
const char* ErrorText(int number);

struct BasicError : std::runtime_error {
  explicit BasicError(int number, std::string file = "");
  int number;
  std::string file;  // the file the error is about, where it names one
  // What went wrong in words, where the service knows more than the number tells (a printer
  // command's name and exit status); one line of at most kCauseWidth characters, or empty.
  std::string cause;
  // Raised by an operation of a printout (a printer file's disk faults among them).
  bool printing = false;
};

// The longest cause: it stands on one line of the message box.
inline constexpr std::size_t kCauseWidth = 60;

[[noreturn]] void Raise(int number);
[[noreturn]] void RaiseAbout(int number, const std::string& file);
[[noreturn]] void RaiseBecause(int number, std::string cause);

// An operating-system failure (an errno value) as the error the programs know.
int ErrorFromErrno(int err);
[[noreturn]] void RaiseFromErrno(int err);

// Thrown to end the program (EndProgram, or a transfer on the headless backend); never trapped.
// A report, when there is one, says why the program could not go on; the terminal host writes
// it to standard error once the terminal is given back.
struct ProgramEnded {
  explicit ProgramEnded(int endStatus = 0, std::string why = "")
      : status(endStatus), report(std::move(why)) {}
  int status;
  std::string report;
};

}  // namespace console
