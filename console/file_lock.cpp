/*
 * Takes an exclusive flock on a lock file in the folder without waiting, and keeps it while the
 * owning FileLock holds the descriptor open.
 */
#include "console/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace console {

FileLock::Outcome FileLock::TryTake(const std::string& folder, const std::string& fileName,
                                    std::optional<FileLock>& lock) {
  const std::string path = folder + "/" + LockFileName(fileName);
  // O_NOFOLLOW makes a symbolic link fail with ELOOP; O_NONBLOCK keeps a pipe of that name from
  // hanging the open.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // A file that may only be read can still be locked: flock needs no write access.
  if (fd < 0 && errno != ELOOP) fd = open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return errno == ELOOP ? Outcome::NotRegular : Outcome::NotPossible;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Outcome::NotRegular;
  }
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    close(fd);
    return err == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::NotPossible;
  }
  lock.emplace(FileLock(fd));
  return Outcome::Taken;
}

// The -1 left behind keeps the moved-from lock from closing the descriptor too.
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
