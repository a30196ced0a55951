#pragma once
// Where printer bytes go. A printout is one job: Begin, any number of Send, End.
#include <cstddef>

#include "text/errors.h"
#include "text/text.h"

namespace console {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Each may raise BasicError 24, 25 or 27 (or a disk error for a file destination).
  virtual void Send(const Bytes& bytes) = 0;
  // How many bytes of the last Send that raised the printer took before it failed; the caller
  // sends the rest, and only the rest, again. A port that keeps nothing of a failed Send says 0.
  virtual std::size_t TakenBeforeFault() const { return 0; }
  // Sends what the printer takes within a moment (about a twentieth of a second) and says how
  // much that was: nothing at all while the printer is full. A printer that has taken nothing
  // over successive calls for as long as Send would wait raises 24; other faults as Send. A port
  // that cannot tell takes everything.
  virtual std::size_t SendSome(const Bytes& bytes) {
    Send(bytes);
    return bytes.size();
  }
  // Of the bytes sent in this job, how many the printer has not read yet: what waits in a pipe
  // for its reader (and, of a job that is to go again from its start, all of it). 0 where that
  // cannot be told.
  virtual std::size_t Unread() const { return 0; }
  // Waits a moment (about a twentieth of a second) for the printer to read what waits for it,
  // and says whether it has: true once nothing waits. A printer that reads nothing for as long
  // as Send would wait raises 24; other faults as Send.
  virtual bool AwaitRead() { return true; }
  // True when the printer takes any amount at once, as a file does: a printout then goes to it
  // in the largest writes. A printer that may be slower is offered a little at a time, so that
  // the program never runs far ahead of what it has printed.
  virtual bool TakesAnyAmount() const { return true; }
  // Ends the current job (closes a pipe, a device or the file); the next Send starts another.
  virtual void EndJob() = 0;
  // EndJob a moment at a time, for a printer that goes on with the job after it has taken the
  // last byte (a command still printing): true once the job has ended, false to be called
  // again; faults as EndJob. A port that cannot tell ends the job at once.
  virtual bool EndJobSoon() {
    EndJob();
    return true;
  }
  // Gives the current job up unfinished and raises nothing: a printer command is ended (all it
  // runs), so that a spooler never gets part of a job; a device or a pipe is closed. The next
  // Send starts another job.
  virtual void AbandonJob() {
    try {
      EndJob();
    } catch (const BasicError&) {
    }
  }
};

}  // namespace console
