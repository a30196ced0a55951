/*
 * Sends a command's output to standard output, a device or FIFO, or a regular file behind one
 * interface. OpenOutput picks the kind from the path; the buffered text then goes through Drain to
 * the kind's Send, and Finish sends the rest and calls Complete. The first error stops further
 * sending and keeps Complete from running. A regular file therefore appears under its name only
 * after a successful Finish; an output destroyed earlier leaves the old file as it was.
 */
#include "dralstat/output.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <vector>

#include "os/temporary_names.h"
#include "dralstat/kept_files.h"

namespace stats {

namespace {

// 0, or the errno of the write that failed.
int WriteFully(int fd, std::string_view bytes) {
  PipeSignalHeld held;
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that takes nothing counts as an error, as otherwise the loop could go on forever.
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/x" the text before the slash is empty, so the root has to be named outright.
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failures here go unreported: the rename has already been made by the time this runs.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

class StreamOutput : public Output {
 public:
  explicit StreamOutput(std::ostream& stream) : Output("standard output", true), stream_(stream) {}

 private:
  void Send(std::string_view bytes) override {
    PipeSignalHeld held;
    // A stream can fail without setting errno; clearing it keeps Check from reporting the reason
    // of some earlier, unrelated call.
    errno = 0;
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check();
  }
  void Complete() override {
    PipeSignalHeld held;
    errno = 0;
    // Bytes the stream accepted may still sit in its own buffer, so a failed write may show only
    // here.
    stream_.flush();
    Check();
  }
  void Check() {
    if (!stream_) error_ = errno != 0 ? std::strerror(errno) : "write error";
  }
  std::ostream& stream_;
};

// A device or FIFO: written into, never replaced.
class DeviceOutput : public Output {
 public:
  DeviceOutput(const std::string& name, int fd) : Output(name, false), fd_(fd) {}
  ~DeviceOutput() override {
    if (fd_ >= 0) close(fd_);
  }

 private:
  void Send(std::string_view bytes) override {
    if (const int e = WriteFully(fd_, bytes)) error_ = std::strerror(e);
  }
  void Complete() override {
    const int fd = fd_;
    // Given up before the close, so that the destructor cannot close the same number again after
    // it has gone to another file.
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) error_ = std::strerror(errno);
  }
  int fd_;
};

// The name of the new file written beside target before it takes target's place; the same form
// as the temporaries of console::ReplaceFileAtomically.
// The temporary's name as every atomic replace of the system gives it; what an earlier run that
// was killed left under that form for the same file goes first.
std::string TemporaryBeside(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
  console::RemoveTemporariesOf(folder, target.substr(slash == std::string::npos ? 0 : slash + 1));
  return console::TemporaryPatternFor(target);
}

// A regular file, new or replaced: written to a temporary beside it, flushed to the disk and
// renamed over it, the folder then flushed; after a crash the name holds the old file or the
// new one, whole.
class FileOutput : public Output {
 public:
  FileOutput(const std::string& name, std::string target, std::string temporary, int fd)
      : Output(name, false), target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}
  ~FileOutput() override {
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty()) unlink(temporary_.c_str());
  }

 private:
  void Send(std::string_view bytes) override {
    if (const int e = WriteFully(fd_, bytes)) error_ = std::strerror(e);
  }
  void Complete() override {
    // The contents must reach the disk before the rename, or a crash could leave the name on a
    // file with missing data. On failure the destructor closes and removes the temporary.
    if (fsync(fd_) != 0) {
      error_ = std::strerror(errno);
      return;
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) {
      error_ = std::strerror(errno);
      return;
    }
    // mkostemp creates the file for its owner alone; this lets others read it.
    chmod(temporary_.c_str(), 0644);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
      error_ = std::strerror(errno);
      return;
    }
    // An empty name tells the destructor that there is no temporary left to remove.
    temporary_.clear();
    SyncFolder(FolderOf(target_));
  }
  std::string target_, temporary_;
  int fd_;
};

}  // namespace

// Looks for a waiting SIGPIPE before blocking it, so that the destructor can tell an older signal
// from one raised by the writes in between.
PipeSignalHeld::PipeSignalHeld() {
  sigemptyset(&pipeOnly_);
  sigaddset(&pipeOnly_, SIGPIPE);
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  wasPending_ = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeOnly_, &saved_);
}

PipeSignalHeld::~PipeSignalHeld() {
  if (!wasPending_) {
    const timespec now{};
    // The zero timeout takes what is waiting without pausing. This has to come before the mask is
    // restored, which would otherwise deliver the signal.
    while (sigtimedwait(&pipeOnly_, nullptr, &now) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

void Output::Drain() {
  if (error_.empty() && !buffer_.empty()) Send(buffer_);
  // Cleared after a failure too, so that a caller that keeps writing does not make the buffer grow
  // without end.
  buffer_.clear();
}

// To be called once: for a file or a device, Complete gives up the descriptor.
bool Output::Finish() {
  Drain();
  if (error_.empty()) Complete();
  return error_.empty();
}

std::string FollowedPath(const std::string& path) {
  std::string at = path;
  // The limit ends a circle of links; what is returned is then still a link, which OpenOutput
  // refuses.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    // Some links report a size of 0, hence the 255. The extra byte shows a cut-off target: if
    // readlink fills the buffer, the text may be incomplete and is not used.
    std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(at.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return at;
    const std::string to(link.data(), static_cast<std::size_t>(n));
    // A relative target counts from the link's own folder: "out/a" pointing to "../b" becomes
    // "out/../b".
    at = to.starts_with('/') || at.find('/') == std::string::npos ? to : FolderOf(at) + "/" + to;
  }
  return at;
}

std::unique_ptr<Output> OpenOutput(const std::string& path, std::ostream& standardOutput, std::string& error) {
  if (path == "-") return std::make_unique<StreamOutput>(standardOutput);
  if (const std::string kept = KeptFileKind(path); !kept.empty()) {
    error = "is " + kept + ", which no output replaces";
    return nullptr;
  }
  const std::string target = FollowedPath(path);
  struct stat st;
  // A name that does not exist yet passes by these checks and is created below like a replaced
  // file.
  if (lstat(target.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      error = "too many levels of symbolic links";
      return nullptr;
    }
    if (S_ISDIR(st.st_mode)) {
      error = "is a folder";
      return nullptr;
    }
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
      // O_NOCTTY keeps a terminal opened here from becoming the process's controlling terminal.
      // Opening a FIFO waits until it has a reader.
      const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
      }
      return std::make_unique<DeviceOutput>(path, fd);
    }
    if (!S_ISREG(st.st_mode)) {
      error = "is not a file, a device or a FIFO";
      return nullptr;
    }
  }
  std::string temporary = TemporaryBeside(target);
  // mkostemp writes the chosen name over the pattern, so it needs a writable copy ending in a
  // null.
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<FileOutput>(path, target, std::string(name.data()), fd);
}

void TellFailure(const Output& output, Streams& streams) {
  if (output.IsStandardOutput()) {
    // The flag lives in streams, so several outputs that share standard output give one message
    // between them.
    if (streams.outFailureTold) return;
    streams.outFailureTold = true;
  }
  streams.err << "dralstat: cannot write " << output.Name() << ": " << output.Error() << '\n';
}

}  // namespace stats
