/*
 * Turns error numbers into message texts and thrown BasicError objects. The raising functions
 * differ only in what they attach to the number: nothing, a file name or a cause. Operating-system
 * failures are first mapped to a number by ErrorFromErrno and then take the same path.
 */
#include "text/errors.h"

#include <cerrno>

namespace console {

const char* ErrorText(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kDeviceTimeout: return "Device timeout";
    case kDeviceFault: return "Device fault";
    case kOutOfPaper: return "Out of paper";
    case kBadFileNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kDiskMediaError: return "Disk-media error";
    case kFileInUse: return "Path/File access error";
    case kNotRegularFile: return "Not a regular file";
    case kLinkOutsideFolder: return "Link outside the data folder";
    case kDamagedJournal: return "Damaged journal";
    default: return "Unprintable error";
  }
}

// The base class is built before the members, so the text is looked up from the parameter n. The
// file name stays out of what() and is found only in its field.
BasicError::BasicError(int n, std::string about)
    : std::runtime_error(ErrorText(n)), number(n), file(std::move(about)) {}

void Raise(int number) { throw BasicError(number); }

void RaiseAbout(int number, const std::string& file) { throw BasicError(number, file); }

void RaiseBecause(int number, std::string cause) {
  // The constructor takes no cause, so it is set before the throw. It is stored uncut; keeping
  // within kCauseWidth is up to the caller.
  BasicError error(number);
  error.cause = std::move(cause);
  throw error;
}

int ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return kPermissionDenied;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
      return kDiskNotReady;
    case EBADF:
      return kBadFileNumber;
    default:
      // Any other value lands here, even 0, so call this only after a real failure.
      return kDiskMediaError;
  }
}

void RaiseFromErrno(int err) { Raise(ErrorFromErrno(err)); }

}  // namespace console
