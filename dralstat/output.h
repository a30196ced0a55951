#pragma once
// Where a command's output goes, gathered in a buffer of its own and sent on in large writes as
// it is formed: standard output; a device or FIFO, written into; a regular file (new, or the
// target of a symbolic link), written whole beside itself and put in place in one step, so that
// it is never left half-written and a link or device is never replaced by a plain file.
#include <signal.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "season/streams.h"

namespace stats {

// While one lives, SIGPIPE is held back from the thread and then swallowed, so that a write to a
// reader gone away fails with EPIPE, to be reported, instead of ending the process. A SIGPIPE
// already waiting before is left for its owner.
class PipeSignalHeld {
 public:
  PipeSignalHeld();
  ~PipeSignalHeld();
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipeOnly_;
  sigset_t saved_;
  bool wasPending_ = false;
};

class Output {
 public:
  virtual ~Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Append to the buffer, then Spill.
  std::string& Buffer() { return buffer_; }
  // Sends the buffer on once it is large.
  void Spill() {
    if (buffer_.size() >= kSpillAt) Drain();
  }
  void Write(std::string_view bytes) {
    buffer_.append(bytes);
    Spill();
  }
  // A write failed (nothing more is sent); Error() says why.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // "standard output", or the path as given.
  const std::string& Name() const { return name_; }
  bool IsStandardOutput() const { return standard_; }

  // Sends the rest and puts the output in place; false when anything failed.
  bool Finish();

 protected:
  Output(std::string name, bool standard) : name_(std::move(name)), standard_(standard) { buffer_.reserve(kSpillAt + kSpillAt / 4); }
  // Sends the bytes on; sets error_ on failure.
  virtual void Send(std::string_view bytes) = 0;
  // After the last Send, when nothing failed; sets error_ on failure.
  virtual void Complete() {}
  std::string error_;

 private:
  static constexpr std::size_t kSpillAt = 1 << 20;
  void Drain();
  std::string buffer_;
  std::string name_;
  bool standard_;
};

// The output named by path: "-" is standard output. Null, with the reason in error, when it
// cannot be opened.
std::unique_ptr<Output> OpenOutput(const std::string& path, std::ostream& standardOutput, std::string& error);

// The file a path leads to once its symbolic links are followed (the path itself when it names
// nothing, or a link's target that does not exist yet).
std::string FollowedPath(const std::string& path);

// Tells a failed output on standard error ("dralstat: cannot write FILE: reason") once.
void TellFailure(const Output& output, Streams& streams);

}  // namespace stats
