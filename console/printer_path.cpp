#include "console/printer_path.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "text/errors.h"
#include "console/printer_cause.h"

namespace console {

namespace {

// Parallel ports and USB printers both answer LPGETSTATUS with the port's status lines.
bool ReportsLineStatus(dev_t device) {
  const unsigned int maj = major(device);
  return maj == LP_MAJOR || (maj == USB_CHAR_MAJOR && minor(device) < 16);
}

bool UnderDev(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::chrono::milliseconds kMoment{50};

int ErrorFor(PathPrinter::Kind kind, const WriteResult& result) {
  if (result.stalled) return kDeviceTimeout;
  switch (kind) {
    case PathPrinter::Kind::File:
      return ErrorFromErrno(result.error);
    case PathPrinter::Kind::Device:
      // The printer drivers say ENOSPC for paper out and EIO for off line or in error.
      return result.error == ENOSPC ? kOutOfPaper : kDeviceFault;
    case PathPrinter::Kind::Fifo:
      break;
  }
  return kDeviceFault;
}

}  // namespace

PathPrinter::PathPrinter(std::function<std::string()> locate, std::chrono::milliseconds stall)
    : locate_(std::move(locate)), stall_(stall) {}

PathPrinter::~PathPrinter() { Close(); }

void PathPrinter::Open() {
  const std::string path = locate_();
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // Nothing is ever created among the devices: a missing one is a printer not plugged in.
    if (UnderDev(path)) Raise(kDeviceFault);
    if (errno != ENOENT) RaiseFromErrno(errno);
    kind_ = Kind::File;
  } else if (S_ISREG(st.st_mode)) {
    kind_ = Kind::File;
  } else if (S_ISCHR(st.st_mode)) {
    kind_ = Kind::Device;
  } else if (S_ISFIFO(st.st_mode)) {
    kind_ = Kind::Fifo;
  } else {
    Raise(kDeviceFault);
  }

  // Non-blocking throughout: a named pipe without a reader fails at once (ENXIO) instead of
  // hanging, and the printer drivers skip their own waiting so that the stall limit applies.
  int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (kind_ == Kind::File) flags |= O_APPEND | O_CREAT;
  const int fd = open(path.c_str(), flags, 0666);
  if (fd < 0) {
    // A printer file in a folder that is not there is a printer that is not on.
    if (kind_ == Kind::File && errno != ENOENT && errno != ENOTDIR) RaiseFromErrno(errno);
    if (kind_ == Kind::File) RaiseBecause(kDeviceFault, MissingFolderCause(FolderOf(path)));
    Raise(kDeviceFault);
  }
  // A named pipe's buffer is the printer's: kept to one page, so that what the pipe has taken
  // is what the reader is about to print, and a stop leaves no more than that to come out.
  if (kind_ == Kind::Fifo) fcntl(fd, F_SETPIPE_SZ, 4096);
  fd_ = fd;
  pace_ = Pace{};
  reportsStatus_ = kind_ == Kind::Device && ReportsLineStatus(st.st_rdev);
}

void PathPrinter::CheckDeviceStatus() const {
  int status = 0;
  if (ioctl(fd_, LPGETSTATUS, &status) != 0) return;  // the driver keeps it to itself
  if (status & LP_POUTPA) Raise(kOutOfPaper);
  // Select is high while on line; the error line is active low, so both bits set is well.
  if (!(status & LP_PSELECD) || !(status & LP_PERRORP)) Raise(kDeviceFault);
}

void PathPrinter::Send(const Bytes& bytes) { Write(bytes, std::chrono::milliseconds::max()); }

// A slow printer holds the program up for about this long at a time, so that it can keep its
// screen going and notice Esc.
std::size_t PathPrinter::SendSome(const Bytes& bytes) { return Write(bytes, kMoment); }

std::size_t PathPrinter::Unread() const {
  return fd_ >= 0 && kind_ == Kind::Fifo ? UnreadInPipe(fd_).value_or(0) : 0;
}

// A print server that has gone away leaves what it did not read behind, unprinted: a printer
// that is not on.
bool PathPrinter::AwaitRead() {
  taken_ = 0;
  if (fd_ < 0 || kind_ != Kind::Fifo) return true;
  const WriteResult result = AwaitReader(fd_, stall_, pace_, kMoment);
  if (result.stalled) {
    pace_.Restart();
    Raise(kDeviceTimeout);
  }
  if (result.error != 0) {
    Close();
    Raise(kDeviceFault);
  }
  return result.unread == 0;
}

std::size_t PathPrinter::Write(const Bytes& bytes, std::chrono::milliseconds budget) {
  taken_ = 0;
  if (fd_ < 0) Open();
  try {
    if (reportsStatus_) CheckDeviceStatus();
  } catch (const BasicError&) {
    Close();
    throw;
  }
  const WriteResult result = WriteAll(fd_, bytes, stall_, pace_, budget);
  if (result.Ok()) return result.written;
  // What the printer took is printed (or in the file); the caller goes on from the first byte
  // it did not take, so nothing comes out twice. A printer that only paused keeps its
  // connection, so that a print server sees one job; the retry waits the whole stall again.
  taken_ = result.written;
  pace_.Restart();
  if (!result.stalled) Close();
  Raise(ErrorFor(kind_, result));
}

void PathPrinter::EndJob() { Close(); }

void PathPrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  reportsStatus_ = false;
}

}  // namespace console
