#include "os/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <utility>

namespace console {

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Opens the folder's lock file, made if absent; -1 with the outcome when it cannot be had.
int OpenLockFile(const std::string& folder, FileLock::Outcome& failure) {
  const std::string path = folder + "/" + FileLock::kLockFileName;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  if (fd < 0) {
    failure = errno == ELOOP || errno == EISDIR || errno == ENXIO ? FileLock::Outcome::NotRegular
                                                                   : FileLock::Outcome::NotPossible;
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    failure = FileLock::Outcome::NotRegular;
    return -1;
  }
  return fd;
}

// Earlier versions locked "<file>.lock" beside the data file. A run of one of them may still
// hold it: the file is then in use. One that no one holds and that is empty is removed.
bool EarlierLockHeld(const std::string& folder, const std::string& fileName) {
  const std::string path = folder + "/" + fileName + ".lock";
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const int fd = open(path.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) return false;
  bool held = false;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    held = errno == EWOULDBLOCK;
    break;
  }
  if (!held && fstat(fd, &st) == 0 && st.st_size == 0) unlink(path.c_str());
  close(fd);
  return held;
}

}  // namespace

int64_t FileLock::ByteFor(const std::string& fileName) {
  // FNV-1a over the upper-cased name, within the first 2^31 bytes.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : fileName) {
    hash ^= static_cast<unsigned char>(std::toupper(c));
    hash *= 1099511628211ull;
  }
  return static_cast<int64_t>(hash & 0x7fffffff);
}

FileLock::Outcome FileLock::TryTake(const std::string& folder, const std::string& fileName,
                                    std::optional<FileLock>& lock) {
  Outcome failure = Outcome::NotPossible;
  const int fd = OpenLockFile(folder, failure);
  if (fd < 0) return failure;
  struct flock range = {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = ByteFor(fileName);
  range.l_len = 1;
  while (fcntl(fd, F_OFD_SETLK, &range) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    close(fd);
    return err == EAGAIN || err == EACCES ? Outcome::HeldElsewhere : Outcome::NotPossible;
  }
  if (EarlierLockHeld(folder, fileName)) {
    close(fd);
    return Outcome::HeldElsewhere;
  }
  lock.emplace(FileLock(fd));
  return Outcome::Taken;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace console
