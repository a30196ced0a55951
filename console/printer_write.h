#pragma once
// Putting bytes into a printer destination opened non-blocking, with a limit on how long the
// destination may take nothing.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace console {

// How long a printer may take no bytes at all before it counts as not answering.
inline constexpr std::chrono::milliseconds kPrinterStall{5000};

// How a destination has been taking the bytes of one job, over all the writes of the job. A
// pipe's reader that reads what it was given a little at a time is taking bytes, even while the
// pipe has no room for more: the pipe frees its room a page at a time.
struct Pace {
  std::size_t written = 0;  // bytes written so far
  std::size_t read = 0;     // of those, what a pipe's reader had read when last looked at
  std::chrono::steady_clock::time_point lastTaken = std::chrono::steady_clock::now();
  // A printer that had stopped is given the whole stall time again from now.
  void Restart() { lastTaken = std::chrono::steady_clock::now(); }
};

struct WriteResult {
  std::size_t written = 0;
  bool stalled = false;  // nothing written or read for the whole stall time
  int error = 0;         // errno of a failed write (EPIPE: the reader has gone), 0 when none
  std::size_t unread = 0;  // what waited in the pipe for its reader at the return
  bool Ok() const { return !stalled && error == 0; }
};

// How many of the bytes written to a pipe (or a named pipe) its reader has not read yet; nothing
// for a descriptor that is no pipe.
std::optional<std::size_t> UnreadInPipe(int fd);

// Writes all of bytes, waiting while the descriptor is full. A reader that has gone away is
// reported as EPIPE; no SIGPIPE reaches the program. With a budget, it returns once that long
// has passed, with what was taken by then (nothing, when the destination stayed full): a slow
// printer then holds the program up no longer than that. The stall limit counts from the last
// byte the destination took, written or read (pace, kept up to date).
WriteResult WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds stall, Pace& pace,
                     std::chrono::milliseconds budget = std::chrono::milliseconds::max());

// Waits, for at most the budget, until the reader of the pipe has read all that waits in it
// (unread 0); a reader that reads nothing for the stall time is stalled, one that has gone away
// EPIPE. A descriptor that is no pipe has nothing waiting.
WriteResult AwaitReader(int fd, std::chrono::milliseconds stall, Pace& pace,
                        std::chrono::milliseconds budget);

}  // namespace console
