#pragma once
// Where printer bytes go. A printout is one job: Begin, any number of Send, End.
#include <cstddef>

#include "console/text.h"

namespace console {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Each may raise BasicError 24, 25 or 27 (or a disk error for a file destination).
  virtual void Send(const Bytes& bytes) = 0;
  // How many bytes of the last Send that raised the printer took before it failed; the caller
  // sends the rest, and only the rest, again. A port that keeps nothing of a failed Send says 0.
  virtual std::size_t TakenBeforeFault() const { return 0; }
  // Sends what the printer takes within a moment (at least one byte) and says how much that
  // was; faults as Send. A port that cannot tell takes everything.
  virtual std::size_t SendSome(const Bytes& bytes) {
    Send(bytes);
    return bytes.size();
  }
  // Ends the current job (closes a pipe, a device or the file); the next Send starts another.
  virtual void EndJob() = 0;
};

}  // namespace console
