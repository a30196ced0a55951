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
  bool Ok() const { return !stalled && error == 0; }
};

// Writes all of bytes, waiting while the descriptor is full. A reader that has gone away is
// reported as EPIPE; no SIGPIPE reaches the program. With a budget, it returns once that long
// has passed and some bytes were taken (a slow printer then holds the program up no longer
// than that); the stall limit applies as ever.
WriteResult WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds stall,
                     std::chrono::milliseconds budget = std::chrono::milliseconds::max());

}  // namespace console
