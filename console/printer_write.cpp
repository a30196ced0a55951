#include "console/printer_write.h"

#include <poll.h>
#include <pthread.h>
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

}  // namespace

WriteResult WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds stall,
                     std::chrono::milliseconds budget, std::chrono::steady_clock::duration idleBefore) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  SigpipeHeld held;
  WriteResult result;
  const auto start = Clock::now();
  auto lastProgress = start - idleBefore;
  const bool budgeted = budget != milliseconds::max();
  const auto done = [&] {
    result.idle = Clock::now() - lastProgress;
    return result;
  };
  bool refusedAfterReady = false;
  while (result.written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + result.written, bytes.size() - result.written);
    if (n > 0) {
      result.written += static_cast<std::size_t>(n);
      lastProgress = Clock::now();
      refusedAfterReady = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      result.error = errno;
      return done();
    }
    // The printer is full: it may wait until the stall limit, or the budget, runs out.
    const auto now = Clock::now();
    if (now - lastProgress >= stall) {
      result.stalled = true;
      return done();
    }
    if (budgeted && now - start >= budget) return done();
    auto left = stall - (now - lastProgress);
    if (budgeted) left = std::min<Clock::duration>(left, budget - (now - start));
    const milliseconds wait = std::max(std::chrono::ceil<milliseconds>(left), milliseconds(1));
    // Some printer drivers cannot be polled and always report ready; do not spin on them.
    if (refusedAfterReady) {
      std::this_thread::sleep_for(std::min(wait, milliseconds(10)));
      refusedAfterReady = false;
      continue;
    }
    pollfd p{fd, POLLOUT, 0};
    const int ready = poll(&p, 1, static_cast<int>(std::min<milliseconds::rep>(wait.count(), 60'000)));
    if (ready < 0 && errno != EINTR) {
      result.error = errno;
      return done();
    }
    refusedAfterReady = ready > 0;
  }
  return done();
}

}  // namespace console
