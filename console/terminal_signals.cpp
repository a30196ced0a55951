#include "console/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace console {

namespace {

constexpr int kDeferred[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kCrash[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};
constexpr std::size_t kHandled = std::size(kDeferred) + std::size(kCrash);

// What the handlers read and note. A signal handler has no other way to find its program's
// state, so this one object is process-wide; TerminalSignals owns it while it lives.
struct HandlerState {
  volatile sig_atomic_t terminate = 0;
  volatile sig_atomic_t stop = 0;
  volatile sig_atomic_t resumed = 0;
  volatile sig_atomic_t resized = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  int ttyFd = -1;
  bool haveModes = false;
  termios shellModes{};
  char restore[1024] = {};
  std::size_t restoreLength = 0;
  int signals[kHandled] = {};
  struct sigaction previous[kHandled] = {};
};
HandlerState gState;
bool gInstalled = false;

void EmergencyRestore() {
  std::size_t done = 0;
  while (done < gState.restoreLength) {
    const ssize_t n = write(gState.ttyFd, gState.restore + done, gState.restoreLength - done);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (gState.haveModes) tcsetattr(gState.ttyFd, TCSANOW, &gState.shellModes);
}

void Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gState.wakeWrite, &byte, 1);  // a full pipe is awake
}

void OnDeferred(int sig) {
  const int savedErrno = errno;
  switch (sig) {
    case SIGTSTP:
      gState.stop = 1;
      break;
    case SIGCONT:
      gState.resumed = 1;
      break;
    case SIGWINCH:
      gState.resized = 1;
      break;
    default:
      // A second request to end while the first still waits for the program: it is stuck
      // outside the key waits, so end here.
      if (gState.terminate != 0) {
        EmergencyRestore();
        _exit(128 + sig);
      }
      gState.terminate = sig;
  }
  Wake();
  errno = savedErrno;
}

void OnCrash(int sig, siginfo_t* info, void*) {
  EmergencyRestore();
  for (std::size_t i = 0; i < kHandled; ++i) {
    if (gState.signals[i] != sig) continue;
    struct sigaction before = gState.previous[i];
    if (before.sa_handler == SIG_IGN) before.sa_handler = SIG_DFL;
    sigaction(sig, &before, nullptr);
  }
  // A fault happens again when the handler returns, now under the old action; a signal that
  // was sent (abort, kill) is sent again.
  if (info == nullptr || info->si_code <= 0) raise(sig);
}

}  // namespace

TerminalSignals::TerminalSignals(int ttyFd, const termios* shellModes,
                                 const std::string& restoreBytes) {
  if (gInstalled) throw std::logic_error("terminal signals are already handled");
  gState = HandlerState{};
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error(std::strerror(errno));
  gState.wakeRead = fds[0];
  gState.wakeWrite = fds[1];
  gState.ttyFd = ttyFd;
  if (shellModes) {
    gState.shellModes = *shellModes;
    gState.haveModes = true;
  }
  SetRestoreBytes(restoreBytes);

  sigset_t deferredMask;
  sigemptyset(&deferredMask);
  for (int sig : kDeferred) sigaddset(&deferredMask, sig);
  std::size_t i = 0;
  for (int sig : kDeferred) {
    struct sigaction action {};
    action.sa_handler = OnDeferred;
    action.sa_mask = deferredMask;
    action.sa_flags = SA_RESTART;
    gState.signals[i] = sig;
    sigaction(sig, &action, &gState.previous[i++]);
  }
  for (int sig : kCrash) {
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    gState.signals[i] = sig;
    sigaction(sig, &action, &gState.previous[i++]);
  }
  gInstalled = true;
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = 0; i < kHandled; ++i)
    sigaction(gState.signals[i], &gState.previous[i], nullptr);
  close(gState.wakeRead);
  close(gState.wakeWrite);
  gState.wakeRead = gState.wakeWrite = -1;
  gInstalled = false;
}

void TerminalSignals::SetRestoreBytes(const std::string& restoreBytes) {
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  gState.restoreLength = std::min(restoreBytes.size(), sizeof gState.restore);
  std::memcpy(gState.restore, restoreBytes.data(), gState.restoreLength);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

int TerminalSignals::WakeFd() const { return gState.wakeRead; }

PendingSignals TerminalSignals::Take() {
  char buffer[64];
  while (read(gState.wakeRead, buffer, sizeof buffer) > 0) {
  }
  PendingSignals pending;
  // The request to end stays noted: a second one then ends the program at once.
  pending.terminate = gState.terminate;
  auto take = [](volatile sig_atomic_t& flag) {
    if (!flag) return false;
    flag = 0;
    return true;
  };
  pending.stop = take(gState.stop);
  pending.resumed = take(gState.resumed);
  pending.resized = take(gState.resized);
  return pending;
}

void TerminalSignals::StopNow() {
  struct sigaction standard {
  }, mine{};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &mine);
  sigset_t tstp, before;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &before);
  raise(SIGTSTP);  // stopped here until continued
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  gState.resumed = 0;  // the caller sets the terminal up again itself
}

}  // namespace console
