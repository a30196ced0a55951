#pragma once
// Where printer bytes go. A printout is one job: Begin, any number of Send, End.
#include "console/text.h"

namespace console {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Each may raise BasicError 24, 25 or 27 (or a disk error for a file destination).
  virtual void Send(const Bytes& bytes) = 0;
  // Ends the current job (closes a pipe, a device or the file); the next Send starts another.
  virtual void EndJob() = 0;
};

}  // namespace console
