#include "os/files.h"

#include <dirent.h>
#include <stdio.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "text/cp437.h"
#include "os/file_lock.h"
#include "text/errors.h"
#include "os/temporary_names.h"

namespace console {

namespace {

class TextOutputStream : public OutputStream {
 public:
  TextOutputStream() : OutputStream(0) {}
  Bytes bytes;

 protected:
  void PutByte(unsigned char byte) override { bytes += static_cast<char>(byte); }
  void PutBytes(std::string_view run) override { bytes.append(run); }
  void PutLineEnd() override { bytes += "\r\n"; }
};

bool IsSafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void WriteAll(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = offset >= 0 ? pwrite(fd, data, size, offset) : write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFromErrno(errno);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    if (offset >= 0) offset += n;
  }
}

std::size_t ReadUpTo(int fd, char* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFromErrno(errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

void SyncDirectory(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file the user has made read-only (no write permission for anyone, or none for us), or one
// of a write-protected file system: it is answered as write-protected and never replaced.
bool IsWriteProtected(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

// Opens an existing or new regular file without waiting on a FIFO or a device, and refuses
// anything that is not a regular file. -1 with errno set when it cannot be opened.
int OpenRegular(const std::string& path, int flags, const std::string& shownName) {
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP) RaiseAbout(kNotRegularFile, shownName);
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    RaiseAbout(kNotRegularFile, shownName);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

struct FileTable::OpenFile {
  std::optional<FileLock> lock;  // released after the descriptor is closed
  int fd = -1;
  int recordLength = 0;
  std::string path;  // of the file itself (a link of the folder's: the file it names)
  std::string name;  // as the folder spells it: the name its lock goes by and messages show
  bool isText = false;
  bool readOnly = false;  // a record file that could only be opened for reading
  TextMode mode = TextMode::Input;
  TextInput input;
  TextOutputStream output;
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
};

FileTable::FileTable(std::string folder) : folder_(std::move(folder)) {}
FileTable::~FileTable() = default;

// Names are typed as code page 437 text; the folder's names are UTF-8.
static std::string FolderSpelling(const std::string& typed) {
  std::string name;
  for (unsigned char c : typed) {
    if (c < 128) {
      name += static_cast<char>(c);
    } else {
      name += Cp437ToUtf8(c);
    }
  }
  return name;
}

std::string FileTable::Resolve(const std::string& typed) const {
  const std::string name = FolderSpelling(typed);
  if (!IsSafeName(name)) return "";
  std::string match;
  if (DIR* dir = opendir(folder_.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const char* candidate = entry->d_name;
      if (strcasecmp(candidate, name.c_str()) != 0) continue;
      // Prefer the spelling asked for, then the first in byte order, so the choice is stable.
      if (name == candidate) {
        match = candidate;
        break;
      }
      if (match.empty() || match > candidate) match = candidate;
    }
    closedir(dir);
  }
  return folder_ + "/" + (match.empty() ? name : match);
}

bool FileTable::Exists(const std::string& name) const {
  const std::string path = Resolve(name);
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

std::optional<std::uint64_t> FileTable::FileSize(const std::string& name) const {
  const std::string path = Resolve(name);
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::string FileTable::PathForNew(const std::string& name) const {
  const std::string path = Resolve(name);
  if (path.empty()) Raise(kFileNotFound);
  return path;
}

// A data file is a regular file of the folder, or a symbolic link to one inside it (the file
// it names is then the one read and written); anything else is refused, naming it.
std::string FileTable::DataPath(const std::string& name) const {
  const std::string path = PathForNew(name);
  const std::string shown = NameOf(path);
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return path;
  if (S_ISLNK(st.st_mode)) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) RaiseAbout(kNotRegularFile, shown);
    const std::string target = real;
    free(real);
    char* folderReal = realpath(folder_.c_str(), nullptr);
    const std::string inside = folderReal == nullptr ? folder_ : std::string(folderReal);
    free(folderReal);
    if (target.compare(0, inside.size() + 1, inside + "/") != 0) RaiseAbout(kLinkOutsideFolder, shown);
    if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) RaiseAbout(kNotRegularFile, shown);
    return target;
  }
  if (!S_ISREG(st.st_mode)) RaiseAbout(kNotRegularFile, shown);
  return path;
}

FileTable::OpenFile& FileTable::Channel(int channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) Raise(kBadFileNumber);
  return *it->second;
}

// A data file is held by one program run at a time: a second run that finds it held is told so
// and writes nothing. Where no lock can be made (a read-only folder) nothing can be written
// either, so the open goes on.
void FileTable::TakeLock(OpenFile& file) {
  if (held_.count(file.name) != 0) return;  // held by this run for a whole screen
  const FileLock::Outcome outcome = FileLock::TryTake(folder_, file.name, file.lock);
  if (outcome == FileLock::Outcome::HeldElsewhere) RaiseAbout(kFileInUse, file.name);
  if (outcome == FileLock::Outcome::NotRegular) RaiseAbout(kNotRegularFile, FileLock::kLockFileName);
  // Held by this run now: no one else can be writing a new version of the file.
  if (outcome == FileLock::Outcome::Taken) RemoveTemporariesOf(DirectoryOf(file.path), NameOf(file.path));
}

void FileTable::OpenRecordFile(const std::string& name, int channel, int recordLength) {
  if (IsOpen(channel) || recordLength <= 0) Raise(kBadFileNumber);
  auto file = std::make_unique<OpenFile>();
  file->path = DataPath(name);
  file->name = NameOf(Resolve(name));
  TakeLock(*file);
  const bool writeProtected = IsWriteProtected(file->path);
  if (!writeProtected) file->fd = OpenRegular(file->path, O_RDWR | O_CREAT, file->name);
  if (file->fd < 0 && (writeProtected || errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A write-protected file or folder can still be read: browsing and printing work, and
    // every write is answered as write-protected until the protection is taken off.
    file->fd = OpenRegular(file->path, O_RDONLY, file->name);
    file->readOnly = file->fd >= 0;
    if (file->fd < 0) errno = EROFS;
  }
  if (file->fd < 0) RaiseFromErrno(errno);
  file->recordLength = recordLength;
  open_[channel] = std::move(file);
}

// Every write asks first whether the file may be written now: one the user has made read-only
// while it was open is answered as write-protected, though the descriptor could still write it.
// A file opened for reading only is opened again for writing, its lock taken: once the user has
// taken the protection off, the write goes through.
void FileTable::MakeWritable(OpenFile& f) {
  if (IsWriteProtected(f.path)) Raise(kPermissionDenied);
  if (!f.readOnly) return;
  const int fd = OpenRegular(f.path, O_RDWR, f.name);
  if (fd < 0) RaiseFromErrno(errno);
  if (!f.lock) {
    try {
      TakeLock(f);
    } catch (...) {
      close(fd);
      throw;
    }
  }
  close(f.fd);
  f.fd = fd;
  f.readOnly = false;
}

void FileTable::ReadRecord(int channel, int n, Bytes& buffer) {
  OpenFile& f = Channel(channel);
  if (f.isText || n < 1) Raise(kBadFileNumber);
  Bytes record(static_cast<std::size_t>(f.recordLength), '\0');
  ReadUpTo(f.fd, record.data(), record.size(), static_cast<off_t>(n - 1) * f.recordLength);
  buffer = std::move(record);
}

void FileTable::WriteRecord(int channel, int n, const Bytes& buffer) {
  OpenFile& f = Channel(channel);
  if (f.isText || n < 1) Raise(kBadFileNumber);
  MakeWritable(f);
  Bytes record = buffer;
  record.resize(static_cast<std::size_t>(f.recordLength), '\0');
  WriteAll(f.fd, record.data(), record.size(), static_cast<off_t>(n - 1) * f.recordLength);
}

void FileTable::WriteRecords(int channel, int n, std::string_view records) {
  OpenFile& f = Channel(channel);
  if (f.isText || n < 1 || records.size() % static_cast<std::size_t>(f.recordLength) != 0)
    Raise(kBadFileNumber);
  MakeWritable(f);
  WriteAll(f.fd, records.data(), records.size(), static_cast<off_t>(n - 1) * f.recordLength);
}

int32_t FileTable::FileLength(int channel) {
  OpenFile& f = Channel(channel);
  if (f.isText) return static_cast<int32_t>(f.mode == TextMode::Input ? f.input.data.size()
                                                                      : f.output.bytes.size());
  struct stat st;
  if (fstat(f.fd, &st) != 0) RaiseFromErrno(errno);
  return static_cast<int32_t>(std::min<off_t>(st.st_size, INT32_MAX));
}

int FileTable::RecordLength(int channel) { return Channel(channel).recordLength; }

Bytes FileTable::ReadAll(int channel, std::size_t maxBytes) {
  OpenFile& f = Channel(channel);
  const int32_t length = FileLength(channel);
  Bytes all(std::min(static_cast<std::size_t>(length), maxBytes), '\0');
  all.resize(ReadUpTo(f.fd, all.data(), all.size(), 0));
  return all;
}

bool FileTable::IsReadOnly(int channel) { return Channel(channel).readOnly; }

void FileTable::Sync(int channel) {
  OpenFile& f = Channel(channel);
  if (f.readOnly) return;
  if (f.fd >= 0 && fsync(f.fd) != 0) RaiseFromErrno(errno);
}

void FileTable::CutBackTo(int channel, int32_t length) {
  OpenFile& f = Channel(channel);
  if (f.isText || f.readOnly || FileLength(channel) <= length) return;
  if (ftruncate(f.fd, length) != 0) RaiseFromErrno(errno);
  fsync(f.fd);
}

void FileTable::ReplaceRecordFile(int channel, const Bytes& bytes) {
  OpenFile& f = Channel(channel);
  if (f.isText) Raise(kBadFileNumber);
  MakeWritable(f);
  ReplaceFileAtomically(f.path, bytes);
  const int fd = open(f.path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) RaiseFromErrno(errno);
  close(f.fd);
  f.fd = fd;
}

void FileTable::OpenTextFile(const std::string& name, int channel, TextMode mode) {
  if (IsOpen(channel)) Raise(kBadFileNumber);
  auto file = std::make_unique<OpenFile>();
  file->isText = true;
  file->mode = mode;
  file->path = DataPath(name);
  file->name = NameOf(Resolve(name));
  // A text file being rewritten is held until it is in place.
  if (mode == TextMode::Output) TakeLock(*file);
  if (mode == TextMode::Input) {
    const int fd = OpenRegular(file->path, O_RDONLY, file->name);
    if (fd < 0) RaiseFromErrno(errno);
    file->fd = fd;
    char chunk[65536];
    for (;;) {
      const ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) RaiseFromErrno(errno);
      if (n == 0) break;
      file->input.data.append(chunk, static_cast<std::size_t>(n));
    }
  }
  open_[channel] = std::move(file);
}

TextInput& FileTable::Input(int channel) {
  OpenFile& f = Channel(channel);
  if (!f.isText || f.mode != TextMode::Input) Raise(kBadFileNumber);
  return f.input;
}

OutputStream& FileTable::Output(int channel) {
  OpenFile& f = Channel(channel);
  if (!f.isText || f.mode != TextMode::Output) Raise(kBadFileNumber);
  return f.output;
}

bool FileTable::AtEndOfFile(int channel) {
  OpenFile& f = Channel(channel);
  if (f.isText) return f.mode == TextMode::Input ? f.input.AtEnd() : true;
  return true;
}

void FileTable::Close(int channel) {
  auto it = open_.find(channel);
  if (it == open_.end()) return;
  OpenFile& f = *it->second;
  if (f.isText && f.mode == TextMode::Output) {
    // Opened while the folder could not hold a lock file: taken now that it may be written.
    if (!f.lock) TakeLock(f);
    ReplaceFileAtomically(f.path, f.output.bytes);
  }
  open_.erase(it);
}

void FileTable::CloseAll() {
  while (!open_.empty()) Close(open_.begin()->first);
}

void FileTable::Hold(const std::string& name) {
  const std::string fileName = NameOf(PathForNew(name));
  if (held_.count(fileName) != 0) return;
  std::optional<FileLock> lock;
  const FileLock::Outcome outcome = FileLock::TryTake(folder_, fileName, lock);
  if (outcome == FileLock::Outcome::HeldElsewhere) RaiseAbout(kFileInUse, fileName);
  if (outcome == FileLock::Outcome::NotRegular) RaiseAbout(kNotRegularFile, FileLock::kLockFileName);
  if (lock) held_.emplace(fileName, std::move(*lock));
}

void FileTable::Release(const std::string& name) {
  const std::string path = Resolve(name);
  if (!path.empty()) held_.erase(NameOf(path));
}

void FileTable::Delete(const std::string& name) {
  const std::string path = Resolve(name);
  struct stat st;
  if (path.empty() || lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) Raise(kFileNotFound);
  if (unlink(path.c_str()) != 0) RaiseFromErrno(errno);
  // Gone for good before the program goes on (a journal must not come back after a crash).
  SyncDirectory(folder_);
}

void FileTable::Rename(const std::string& from, const std::string& to) {
  const std::string source = Resolve(from);
  const std::string target = PathForNew(to);
  if (source.empty() || !Exists(from)) Raise(kFileNotFound);
  if (rename(source.c_str(), target.c_str()) != 0) RaiseFromErrno(errno);
  SyncDirectory(folder_);
}

void FileTable::Copy(const std::string& from, const std::string& to) {
  const std::string source = Resolve(from);
  const std::string target = PathForNew(to);
  if (source.empty() || !Exists(from)) Raise(kFileNotFound);
  const int in = OpenRegular(DataPath(from), O_RDONLY, NameOf(source));
  if (in < 0) RaiseFromErrno(errno);
  Bytes all;
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(in, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      close(in);
      RaiseFromErrno(err);
    }
    if (n == 0) break;
    all.append(chunk, static_cast<std::size_t>(n));
  }
  close(in);
  ReplaceFileAtomically(target, all);
}

bool FileTable::Exchange(const std::string& a, const std::string& b) {
  const std::string pa = Resolve(a), pb = Resolve(b);
  if (pa.empty() || pb.empty() || !Exists(a) || !Exists(b)) Raise(kFileNotFound);
  if (renameat2(AT_FDCWD, pa.c_str(), AT_FDCWD, pb.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return false;
    RaiseFromErrno(errno);
  }
  SyncDirectory(folder_);
  return true;
}

bool FileTable::SameFile(const std::string& a, const std::string& b) const {
  struct stat first, second;
  const std::string pa = Resolve(a), pb = Resolve(b);
  if (pa.empty() || pb.empty() || stat(pa.c_str(), &first) != 0 || stat(pb.c_str(), &second) != 0)
    return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void FileTable::RemoveLeftoverTemporaries(const std::string& name) {
  const std::string path = Resolve(name);
  if (path.empty()) return;
  std::optional<FileLock> lock;
  if (FileLock::TryTake(folder_, NameOf(path), lock) == FileLock::Outcome::Taken)
    RemoveTemporariesOf(folder_, NameOf(path));
}

namespace {

// The file a replace puts its new bytes in place of: the path, or the file a symbolic link
// there names. A file that is not a regular one, or one the user has write-protected, is
// never replaced.
std::string ReplacementTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return path;
  std::string target = path;
  if (S_ISLNK(st.st_mode)) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) RaiseAbout(kNotRegularFile, NameOf(path));
    target = real;
    free(real);
    if (stat(target.c_str(), &st) != 0) RaiseAbout(kNotRegularFile, NameOf(path));
  }
  if (!S_ISREG(st.st_mode)) RaiseAbout(kNotRegularFile, NameOf(path));
  if (IsWriteProtected(target)) Raise(kPermissionDenied);
  return target;
}

}  // namespace

void WriteAllTo(int fd, std::string_view bytes) { WriteAll(fd, bytes.data(), bytes.size(), -1); }

void RemoveFileDurably(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) RaiseFromErrno(errno);
  SyncDirectory(DirectoryOf(path));
}

std::string FreeName(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 && errno == ENOENT) return path;
  for (int n = 2;; ++n) {
    std::string candidate = path + "." + std::to_string(n);
    if (lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
  }
}

std::string RenameToFreeName(const std::string& from, const std::string& to) {
  for (;;) {
    const std::string target = FreeName(to);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      SyncDirectory(DirectoryOf(target));
      return target;
    }
    if (errno == EEXIST) continue;  // taken since it was looked at: the next free one
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) RaiseFromErrno(errno);
    // A file system without a no-replace rename: a new link fails rather than replace.
    if (link(from.c_str(), target.c_str()) != 0) {
      if (errno == EEXIST) continue;
      RaiseFromErrno(errno);
    }
    if (unlink(from.c_str()) != 0) RaiseFromErrno(errno);
    SyncDirectory(DirectoryOf(target));
    return target;
  }
}

namespace {

// A new temporary beside path holding bytes, flushed to the disk; its name.
std::string WrittenTemporary(const std::string& path, const Bytes& bytes) {
  std::string temp = TemporaryPatternFor(path);
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) RaiseFromErrno(errno);
  try {
    WriteAll(fd, bytes.data(), bytes.size(), -1);
    if (fsync(fd) != 0) RaiseFromErrno(errno);
  } catch (...) {
    close(fd);
    unlink(name.data());
    throw;
  }
  close(fd);
  chmod(name.data(), 0644);
  return name.data();
}

}  // namespace

void ReplaceFileAtomically(const std::string& where, const Bytes& bytes) {
  const std::string path = ReplacementTarget(where);
  const std::string temp = WrittenTemporary(path, bytes);
  // The protection is asked again at the moment the new file would take the old one's place.
  if (IsWriteProtected(path)) {
    unlink(temp.c_str());
    Raise(kPermissionDenied);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    RaiseFromErrno(err);
  }
  SyncDirectory(DirectoryOf(path));
}

std::string KeepCopyAtFreeName(const std::string& path, const Bytes& bytes) {
  const std::string temp = WrittenTemporary(path, bytes);
  try {
    return RenameToFreeName(temp, path);
  } catch (...) {
    unlink(temp.c_str());
    throw;
  }
}

}  // namespace console
