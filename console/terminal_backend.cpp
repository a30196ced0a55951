/*
 * Drives the real terminal through curses: it shows a Screen, turns input bytes into keys, and
 * hands the terminal over when the program stops, ends or starts another. Input goes from poll and
 * read through the decoder into a queue, from which ReadKey gives out one key per call. Pending
 * signals are taken up in HandleSignals, which drawing, key waits and sleeps call. Restore is
 * final: later drawing, sounds and sleeps do nothing.
 */
#include "console/terminal_backend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "text/errors.h"
#include "console/terminal_render.h"
#include "console/terminal_signals.h"
#include "console/terminfo_keys.h"

namespace console {

namespace {

constexpr int kDefaultEscDelayMs = 25;
// PC clock ticks per second.
constexpr double kTicksPerSecond = 18.2;

// Text that is not wholly a number from 1 to 10000, such as "25ms", gives the default.
int EscDelayFromEnvironment() {
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr || *text == '\0') return kDefaultEscDelayMs;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value <= 0 || value > 10000) return kDefaultEscDelayMs;
  return static_cast<int>(value);
}

// The stream owns a duplicate, so fclose leaves the caller's descriptor open; close-on-exec keeps
// the duplicate out of the program Exec starts.
FILE* OpenStream(int fd, const char* mode) {
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) throw std::runtime_error(std::string("terminal: ") + std::strerror(errno));
  FILE* stream = fdopen(copy, mode);
  if (stream == nullptr) {
    close(copy);
    throw std::runtime_error(std::string("terminal: ") + std::strerror(errno));
  }
  return stream;
}

// Rounded up, so 0.3 ms left becomes 1: rounded down, poll would return at once, over and over,
// until the moment came.
int MillisecondsUntil(std::chrono::steady_clock::time_point when) {
  const auto left = when - std::chrono::steady_clock::now();
  if (left <= left.zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

bool LocaleIsUtf8() {
  std::string_view set = nl_langinfo(CODESET);
  return set == "UTF-8" || set == "utf-8" || set == "UTF8" || set == "utf8";
}

TerminalBackend::TerminalBackend(const TerminalOptions& options)
    : options_(options), decoder_(options.utf8.value_or(LocaleIsUtf8())) {
  if (options_.escDelayMs <= 0) options_.escDelayMs = EscDelayFromEnvironment();
  haveShellModes_ = tcgetattr(options_.outFd, &shellModes_) == 0;
  out_ = OpenStream(options_.outFd, "w");
  in_ = OpenStream(options_.inFd, "r");
  try {
    // Our handlers go in before curses starts, or it would put in its own.
    signals_ = std::make_unique<TerminalSignals>(options_.outFd,
                                                 haveShellModes_ ? &shellModes_ : nullptr, "");
    renderer_ = std::make_unique<CursesRenderer>(out_, in_, options_.termType,
                                                 options_.utf8.value_or(LocaleIsUtf8()));
    // Curses now drives this terminal: its entry says which bytes its keys send.
    decoder_ = KeyDecoder(options_.utf8.value_or(LocaleIsUtf8()),
                          KeyTableFrom(CurrentTerminalKeys()));
    signals_->SetRestoreBytes(renderer_->EmergencyRestore());
    ApplySize(true);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the parts are released here,
    // the renderer before the streams it was given.
    renderer_.reset();
    signals_.reset();
    fclose(in_);
    fclose(out_);
    throw;
  }
}

TerminalBackend::~TerminalBackend() {
  Restore();
  renderer_.reset();
  signals_.reset();
  fclose(in_);
  fclose(out_);
}

void TerminalBackend::Restore() {
  if (restored_) return;
  restored_ = true;
  renderer_->Suspend();
}

void TerminalBackend::ApplySize(bool always) {
  winsize size{};
  if (ioctl(options_.outFd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (!always && renderer_->HasSize(size.ws_row, size.ws_col)) return;
  renderer_->Resize(size.ws_row, size.ws_col);
}

// The status is kept so that ReadKey throws it again if the first ProgramEnded is caught and
// another key is asked for.
void TerminalBackend::EndBySignal(int status) {
  endStatus_ = status;
  Restore();
  throw ProgramEnded{status};
}

void TerminalBackend::HandleSignals() {
  const PendingSignals pending = signals_->Take();
  if (pending.terminate != 0) EndBySignal(128 + pending.terminate);
  if (restored_) return;
  if (pending.stop) {
    renderer_->Suspend();
    signals_->StopNow();
  }
  if (pending.stop || pending.resumed) renderer_->Resume();
  // The window may have changed while the program was stopped, so the size is looked at again even
  // without a resize signal.
  if (pending.stop || pending.resumed || pending.resized) ApplySize(pending.resized);
}

void TerminalBackend::Present(const Screen& screen) {
  if (restored_) return;
  HandleSignals();
  renderer_->Present(screen);
  lastPresentAt_ = Clock::now();
}

// Limits a run of updates to about 25 a second. A screen skipped here is not remembered, so its
// changes show only once a later call presents them.
void TerminalBackend::PresentSoon(const Screen& screen) {
  if (Clock::now() - lastPresentAt_ < std::chrono::milliseconds(40)) return;
  Present(screen);
}

void TerminalBackend::Take(const DecodedKeys& decoded) {
  // A character the files cannot hold comes as a key of its own: the field or the prompt
  // it is typed into refuses it with the bell, as it refuses any key it has no use for.
  keys_.insert(keys_.end(), decoded.keys.begin(), decoded.keys.end());
}

// An Esc byte may be the key itself or the start of a longer sequence; once nothing has followed
// for escDelayMs, the decoder must settle what it holds.
void TerminalBackend::ExpireIfDue() {
  if (decoder_.Pending() &&
      Clock::now() - lastByteAt_ >= std::chrono::milliseconds(options_.escDelayMs))
    Take(decoder_.Expire());
}

// A read of zero bytes ends the program with status 128 + 1 = 129, while EINTR and EAGAIN just
// return for another poll.
void TerminalBackend::ReadInput() {
  char buffer[256];
  const ssize_t n = read(options_.inFd, buffer, sizeof buffer);
  if (n > 0) {
    lastByteAt_ = Clock::now();
    Take(decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n))));
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of input or an error: the terminal is gone, as after a hang-up.
  EndBySignal(128 + SIGHUP);
}

// A timeout of 0 or less still polls once, so a key already waiting is returned.
std::optional<Bytes> TerminalBackend::ReadKey(int timeoutMs) {
  if (restored_) {
    if (endStatus_ != 0) throw ProgramEnded{endStatus_};
    return std::nullopt;
  }
  HandleSignals();
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  while (keys_.empty()) {
    ExpireIfDue();
    if (!keys_.empty()) break;
    int waitMs = MillisecondsUntil(deadline);
    // An undecided sequence shortens the wait: with a 60000 ms timeout and a 25 ms delay, a lone
    // Esc comes back after about 25 ms.
    if (decoder_.Pending())
      waitMs = std::min(
          waitMs, MillisecondsUntil(lastByteAt_ + std::chrono::milliseconds(options_.escDelayMs)));
    pollfd fds[2] = {{options_.inFd, POLLIN, 0}, {signals_->WakeFd(), POLLIN, 0}};
    const int ready = poll(fds, 2, waitMs);
    if (ready > 0 && fds[1].revents != 0) HandleSignals();
    // Any event counts, not just POLLIN, so that a hang-up reaches read instead of making poll
    // return at once again and again.
    if (ready > 0 && fds[0].revents != 0) ReadInput();
    ExpireIfDue();
    if (Clock::now() >= deadline) break;
  }
  if (keys_.empty()) return std::nullopt;
  Bytes key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void TerminalBackend::Bell() {
  if (!restored_) renderer_->WriteRaw("\a");
}

void TerminalBackend::Tone(int hertz, int ticks) {
  if (restored_ || ticks <= 0) return;
  // Matches names that begin with linux, such as linux-16color. At 18.2 ticks a second, 2 ticks
  // make 110 ms.
  if (renderer_->TermName().rfind("linux", 0) == 0 && hertz > 0) {
    // The Linux console sounds its bell at a chosen pitch and length; set both for one bell,
    // then put back the defaults (the bell already sounding keeps its own).
    const int ms = static_cast<int>(ticks * 1000 / kTicksPerSecond + 0.5);
    renderer_->WriteRaw("\x1b[10;" + std::to_string(hertz) + "]\x1b[11;" + std::to_string(ms) +
                        "]\a\x1b[10]\x1b[11]");
    return;
  }
  renderer_->WriteRaw("\a");
}

LocalTime TerminalBackend::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  LocalTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);  // a leap second shows as :59
  t.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return t;
}

void TerminalBackend::SleepMs(int ms) {
  if (restored_) return;
  HandleSignals();
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
  for (;;) {
    const int waitMs = MillisecondsUntil(deadline);
    if (waitMs <= 0) break;
    pollfd wake{signals_->WakeFd(), POLLIN, 0};
    if (poll(&wake, 1, waitMs) > 0) HandleSignals();
  }
}

// Does not return normally: success replaces the process, failure raises an error. The new program
// gets the last part of the path as its name, "menu" for "/opt/menu".
void TerminalBackend::Exec(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  renderer_->Suspend();
  // The new program inherits the signal mask: nothing may stay blocked.
  sigset_t none, before;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, &before);
  char* argv[] = {name.data(), nullptr};
  execv(path.c_str(), argv);
  // Reached only when execv failed: the mask, curses and the size are put back, so the caller can
  // go on after catching the error.
  sigprocmask(SIG_SETMASK, &before, nullptr);
  renderer_->Resume();
  ApplySize(false);
  Raise(kFileNotFound);
}

std::string TerminalBackend::PassedOn(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value == nullptr ? "" : value;
}

// execv keeps the environment, so a value set here reaches the program Exec starts, which can read
// it with PassedOn.
void TerminalBackend::PassOn(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), /*overwrite=*/1);
}

}  // namespace console
