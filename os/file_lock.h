#pragma once
// The mark that one program run holds a data file of the folder. Every lock of a folder lives
// in one hidden file, ".dral-locks": a lock of the open-file-description kind on one byte of
// it, the byte chosen from the data file's name (letter case aside), so that the programs and
// dralstat agree on it without a table. A lock on the data file itself would not follow the
// file when a rewrite renames a new file into its place. The lock goes with the process,
// however it ends; the file itself stays, empty, and means nothing while no one holds a lock.
#include <cstdint>
#include <optional>
#include <string>

namespace console {

class FileLock {
 public:
  // NotRegular: the lock file's name is taken by something else (a symbolic link, a FIFO, a
  // folder); it is never followed or created through.
  enum class Outcome { Taken, HeldElsewhere, NotPossible, NotRegular };

  // Tries to take the lock of fileName (as the folder spells it) in folder without waiting.
  // NotPossible when the lock file cannot be made (a read-only folder): nothing else can write
  // there either, so the caller may go on.
  static Outcome TryTake(const std::string& folder, const std::string& fileName,
                         std::optional<FileLock>& lock);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  static constexpr const char* kLockFileName = ".dral-locks";
  // The byte of the lock file that stands for the data file.
  static int64_t ByteFor(const std::string& fileName);

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace console
