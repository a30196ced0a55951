#pragma once
// Putting bytes into a printer destination opened non-blocking, with a limit on how long the
// destination may refuse them.
#include <chrono>
#include <cstddef>
#include <string_view>

namespace console {

// How long a printer may take no bytes at all before it counts as not answering.
inline constexpr std::chrono::milliseconds kPrinterStall{5000};

struct WriteResult {
  std::size_t written = 0;
  bool stalled = false;  // no byte taken for the whole stall time
  int error = 0;         // errno of a failed write, 0 when none
  // How long the destination had taken nothing when the write returned (the idle time it was
  // given included, when it took nothing either).
  std::chrono::steady_clock::duration idle{};
  bool Ok() const { return !stalled && error == 0; }
};

// Writes all of bytes, waiting while the descriptor is full. A reader that has gone away is
// reported as EPIPE; no SIGPIPE reaches the program. With a budget, it returns once that long
// has passed, with what was taken by then (nothing, when the destination stayed full): a slow
// printer then holds the program up no longer than that. idleBefore is how long the destination
// had already taken nothing (over earlier calls); the stall limit counts from its last byte.
WriteResult WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds stall,
                     std::chrono::milliseconds budget = std::chrono::milliseconds::max(),
                     std::chrono::steady_clock::duration idleBefore = {});

}  // namespace console
