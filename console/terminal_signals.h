#pragma once
// The signals a full-screen program must answer. Handlers only note the signal and write a
// byte to a pipe the key wait watches; the backend acts on them between keys. Only when the
// program cannot get there (a crash, a second interrupt) does a handler put the terminal back
// itself, with bytes and modes prepared beforehand.
#include <termios.h>

#include <string>

namespace console {

struct PendingSignals {
  int terminate = 0;  // SIGINT, SIGTERM, SIGHUP or SIGQUIT: the signal number
  bool stop = false;      // SIGTSTP
  bool resumed = false;   // SIGCONT
  bool resized = false;   // SIGWINCH
};

// One at a time per process: the handlers are the process's.
class TerminalSignals {
 public:
  // ttyFd: the terminal; shellModes: its modes to put back; restoreBytes: what puts the
  // terminal's screen back (written by a handler that cannot wait).
  TerminalSignals(int ttyFd, const termios* shellModes, const std::string& restoreBytes);
  ~TerminalSignals();  // the handlers that were there before
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  void SetRestoreBytes(const std::string& restoreBytes);
  // Readable when a signal has come.
  int WakeFd() const;
  // The signals that came since the last call; empties the pipe.
  PendingSignals Take();
  // Stops the process as SIGTSTP would; returns once it is continued.
  void StopNow();
};

}  // namespace console
