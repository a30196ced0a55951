/*
 * Makes a folder for new files that are not yet to be trusted and clears it away afterwards. A
 * flock on the folder's own descriptor marks it as in use: the constructor takes it, and
 * RemoveLeftoverStagingFolders deletes only folders on which it can take the same lock. Files are
 * written one at a time, from Begin to End, and must be ended before they are moved out.
 */
#include "os/file_set_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "text/errors.h"
#include "os/files.h"

namespace console {

namespace {

constexpr int kAttempts = 100;

// A name of the staging folders' form: the prefix and mkdtemp's six characters.
bool IsStagingName(std::string_view name) {
  // The prefix has 14 characters, so a name has 20: ".dral-staging-a1B2c3" fits,
  // ".dral-staging-old" does not.
  return name.size() == kStagingPrefix.size() + 6 && name.starts_with(kStagingPrefix);
}

// Removes every entry of the folder open on fd, then the folder itself; the caller holds it.
void RemoveHeld(int fd, const std::string& path) {
  // closedir closes the descriptor it was given, so the listing gets a copy and fd keeps holding
  // the lock.
  const int listing = dup(fd);
  if (listing >= 0) {
    if (DIR* dir = fdopendir(listing)) {
      std::vector<std::string> names;
      while (dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
      }
      closedir(dir);
      for (const std::string& name : names) unlinkat(fd, name.c_str(), 0);
    } else {
      close(listing);
    }
  }
  rmdir(path.c_str());
}

}  // namespace

StagingFolder::StagingFolder(const std::string& folder) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string pattern = folder + "/" + std::string(kStagingPrefix) + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) RaiseFromErrno(errno);
    const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) RaiseFromErrno(errno);
    // Another run may have taken the new folder for a leftover before it was held: it is gone
    // then (or going), and another is made.
    struct stat held {}, named {};
    // The lock can be won on a folder that has just been removed, so the name must still lead to
    // the same device and inode.
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
        lstat(pattern.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      path_ = pattern;
      held_ = fd;
      return;
    }
    if (fd >= 0) close(fd);
  }
  Raise(kDiskMediaError);
}

StagingFolder::~StagingFolder() {
  if (fd_ >= 0) close(fd_);
  // Removed while still locked; closing first would let another run's cleanup take the folder at
  // the same time.
  RemoveHeld(held_, path_);
  close(held_);
}

void StagingFolder::Begin(const std::string& name) {
  End();
  fd_ = open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) RaiseFromErrno(errno);
}

void StagingFolder::Append(std::string_view bytes) { WriteAllTo(fd_, bytes); }

void StagingFolder::SetModified(const timespec& when) { modified_ = when; }

void StagingFolder::End() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  fchmod(fd, 0644);
  if (modified_) {
    const timespec times[2] = {{0, UTIME_OMIT}, *modified_};
    futimens(fd, times);
  }
  modified_.reset();
  const bool synced = fsync(fd) == 0;
  const int err = errno;
  close(fd);
  if (!synced) RaiseFromErrno(err);
}

void RemoveLeftoverStagingFolders(const std::string& folder) {
  std::vector<std::string> leftovers;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (IsStagingName(entry->d_name)) leftovers.emplace_back(entry->d_name);
    closedir(dir);
  }
  for (const std::string& name : leftovers) {
    const std::string path = folder + "/" + name;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // A killed run's lock went with its process, so a lock that is refused means a run still uses
    // the folder.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) RemoveHeld(fd, path);
    close(fd);
  }
}

}  // namespace console
