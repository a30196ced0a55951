#include "console/printer_write.h"

#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <thread>

namespace console {

namespace {

// Holds SIGPIPE back for the duration of a write, then swallows the one the write raised.
// A SIGPIPE that was already waiting before is left for its owner.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeOnly_, &saved_);
  }
  ~SigpipeHeld() {
    if (!wasPending_) {
      const timespec now{};
      while (sigtimedwait(&pipeOnly_, nullptr, &now) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipeOnly_;
  sigset_t saved_;
  bool wasPending_ = false;
};

// What the pipe's reader has read since it was last looked at counts as bytes taken.
void LookAtReader(int fd, Pace& pace, std::chrono::steady_clock::time_point now) {
  const std::optional<std::size_t> unread = UnreadInPipe(fd);
  if (!unread || *unread > pace.written) return;
  const std::size_t read = pace.written - *unread;
  if (read > pace.read) {
    pace.read = read;
    pace.lastTaken = now;
  }
}

// How often a full pipe is looked at for its reader's progress.
constexpr std::chrono::milliseconds kLookEvery{10};

}  // namespace

std::optional<std::size_t> UnreadInPipe(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return std::nullopt;
  int unread = 0;
  if (ioctl(fd, FIONREAD, &unread) != 0 || unread < 0) return std::nullopt;
  return static_cast<std::size_t>(unread);
}

WriteResult WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds stall, Pace& pace,
                     std::chrono::milliseconds budget) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  SigpipeHeld held;
  WriteResult result;
  const auto start = Clock::now();
  const bool budgeted = budget != milliseconds::max();
  bool refusedAfterReady = false;
  while (result.written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + result.written, bytes.size() - result.written);
    if (n > 0) {
      result.written += static_cast<std::size_t>(n);
      pace.written += static_cast<std::size_t>(n);
      pace.lastTaken = Clock::now();
      refusedAfterReady = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      result.error = errno;
      return result;
    }
    // The printer is full: it may wait until the stall limit, or the budget, runs out.
    const auto now = Clock::now();
    LookAtReader(fd, pace, now);
    if (now - pace.lastTaken >= stall) {
      result.stalled = true;
      return result;
    }
    if (budgeted && now - start >= budget) return result;
    auto left = std::min<Clock::duration>(stall - (now - pace.lastTaken), kLookEvery);
    if (budgeted) left = std::min<Clock::duration>(left, budget - (now - start));
    const milliseconds wait = std::max(std::chrono::ceil<milliseconds>(left), milliseconds(1));
    // Some printer drivers cannot be polled and always report ready; do not spin on them.
    if (refusedAfterReady) {
      std::this_thread::sleep_for(wait);
      refusedAfterReady = false;
      continue;
    }
    pollfd p{fd, POLLOUT, 0};
    const int ready = poll(&p, 1, static_cast<int>(wait.count()));
    if (ready < 0 && errno != EINTR) {
      result.error = errno;
      return result;
    }
    refusedAfterReady = ready > 0;
  }
  return result;
}

WriteResult AwaitReader(int fd, std::chrono::milliseconds stall, Pace& pace,
                        std::chrono::milliseconds budget) {
  using Clock = std::chrono::steady_clock;
  WriteResult result;
  const auto start = Clock::now();
  for (;;) {
    const auto now = Clock::now();
    result.unread = UnreadInPipe(fd).value_or(0);
    if (result.unread == 0) return result;
    LookAtReader(fd, pace, now);
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & POLLERR) != 0) {
      result.error = EPIPE;
      return result;
    }
    if (now - pace.lastTaken >= stall) {
      result.stalled = true;
      return result;
    }
    if (now - start >= budget) return result;
    std::this_thread::sleep_for(std::min<Clock::duration>(
        {std::chrono::milliseconds(5), budget - (now - start), stall - (now - pace.lastTaken)}));
  }
}

}  // namespace console
