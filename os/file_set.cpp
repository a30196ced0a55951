/*
 * Changes several files of one folder as a unit by writing down the whole change before making it.
 * FileSetChange stages new contents as temporaries and notes removals; Commit turns both into a
 * list of steps, stores it as the journal and only then hands it to Apply. CompletePendingFileSet
 * reads a journal left in the folder back into the same steps and runs the same Apply. A step
 * already made is passed over, so the list can be run again from its start.
 */
#include "os/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "text/errors.h"
#include "os/file_lock.h"
#include "os/files.h"
#include "os/temporary_names.h"

namespace console {

namespace {

constexpr std::string_view kMagic = "DRAL FILE SET 1\r\n";
constexpr std::string_view kEnd = "END\r\n";

// Renames and removals change the folder's own entries, so the folder must be flushed for them to
// outlast a power cut. One that cannot be opened is passed over.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A comma, CR or LF would break the journal's line format, and a slash, "." or ".." could lead a
// step out of the folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && name.find(',') == std::string_view::npos &&
         name.find('\r') == std::string_view::npos && name.find('\n') == std::string_view::npos;
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct Step {
  bool put;               // P: rename temporary to name; D: remove name
  std::string temporary;  // P only
  std::string name;
};

std::string JournalText(const std::vector<Step>& steps) {
  std::string text(kMagic);
  for (const Step& s : steps) text += s.put ? "P," + s.temporary + "," + s.name + "\r\n" : "D," + s.name + "\r\n";
  return text + std::string(kEnd);
}

// Gives steps only for a journal valid from its first byte to its last: one bad line, text after
// END or a missing END refuses them all, so no part of a doubtful journal is acted on.
std::optional<std::vector<Step>> ParseJournal(std::string_view text) {
  if (text.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::vector<Step> steps;
  std::size_t at = kMagic.size();
  for (;;) {
    if (text.substr(at) == kEnd) return steps;
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    at = end + 2;
    if (line.substr(0, 2) == "D,") {
      const std::string_view name = line.substr(2);
      if (!IsPlainName(name)) return std::nullopt;
      steps.push_back({false, "", std::string(name)});
    } else if (line.substr(0, 2) == "P,") {
      const std::string_view rest = line.substr(2);
      const std::size_t comma = rest.find(',');
      if (comma == std::string_view::npos) return std::nullopt;
      const std::string_view temporary = rest.substr(0, comma), name = rest.substr(comma + 1);
      // The temporary must be one of this very name's, so a journal cannot move an unrelated file
      // over a data file.
      if (!IsPlainName(temporary) || !IsPlainName(name) || !IsTemporaryOf(temporary, name)) return std::nullopt;
      steps.push_back({true, std::string(temporary), std::string(name)});
    } else {
      return std::nullopt;
    }
  }
}

// Makes every step; one found already made is passed over.
void Apply(const std::string& folder, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    const std::string target = folder + "/" + s.name;
    if (s.put) {
      const std::string temporary = folder + "/" + s.temporary;
      struct stat st;
      if (lstat(temporary.c_str(), &st) != 0) continue;
      if (rename(temporary.c_str(), target.c_str()) != 0) RaiseFromErrno(errno);
    } else if (unlink(target.c_str()) != 0 && errno != ENOENT) {
      RaiseFromErrno(errno);
    }
  }
  // Flushed before the callers remove the journal: were that removal to reach the disk first, a
  // crash could lose steps with nothing left to finish them.
  SyncFolder(folder);
}

// The longest journal a change of that many files writes: each of them put in place and removed,
// every name (a temporary's too) as long as a name can be.
std::size_t LongestJournal(std::size_t files) {
  const std::size_t put = 2 + NAME_MAX + 1 + NAME_MAX + 2, removed = 2 + NAME_MAX + 2;
  return kMagic.size() + files * (put + removed) + kEnd.size();
}

// The whole journal, when it is a regular file of at most longest bytes; false (nothing read)
// for any other.
bool ReadJournal(const std::string& path, std::size_t longest, std::string& text) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= longest;
  char chunk[8192];
  while (whole) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    whole = text.size() <= longest;  // one that grows while it is read
  }
  close(fd);
  return whole;
}

// A file the user has made read-only (no write permission for anyone, or none for us), or one
// of a write-protected file system, as the record files of the programs are answered.
bool IsWriteProtected(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  // The mode bits are looked at first because access() lets root write to a file that has none
  // set.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

// The folder is flushed so that the journal stays gone. If it came back after a crash, its
// removals would be made again, even on a file created since.
void RemoveJournal(const std::string& folder) {
  const std::string path = folder + "/" + kFileSetJournalName;
  if (unlink(path.c_str()) != 0 && errno != ENOENT) RaiseFromErrno(errno);
  SyncFolder(folder);
}

}  // namespace

FileSetChange::FileSetChange(std::string folder) : folder_(std::move(folder)) {}

FileSetChange::~FileSetChange() {
  if (fd_ >= 0) close(fd_);
  // Once committed, the temporaries belong to the journal, and a later CompletePendingFileSet may
  // still need them.
  if (committed_) return;
  for (const Staged& s : staged_) unlink((folder_ + "/" + s.temporary).c_str());
}

std::string FileSetChange::Target(const std::string& name) const {
  const FileTable table(folder_);
  const std::string path = table.Resolve(name);
  if (path.empty()) Raise(kFileNotFound);
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return NameOf(path);
  // A link of the folder's: the file it names is the one replaced, so it must be in the folder.
  char* real = realpath(path.c_str(), nullptr);
  // Both paths are resolved because the folder may itself be reached through a link. With the
  // folder at /data, a link to /data/old/x has the parent /data/old and is refused, as is a link
  // that leads nowhere.
  char* folder = realpath(folder_.c_str(), nullptr);
  const std::string target = real ? real : "", here = folder ? folder : "";
  free(real);
  free(folder);
  if (target.empty() || here.empty() || target.substr(0, target.rfind('/')) != here)
    RaiseAbout(kLinkOutsideFolder, NameOf(path));
  return NameOf(target);
}

// rename() and unlink() ask for write permission on the folder, not on the file, so the system
// would let a read-only file be replaced; this check is what refuses it.
void FileSetChange::RefuseWriteProtected(const std::string& target) const {
  if (IsWriteProtected(folder_ + "/" + target)) RaiseAbout(kPermissionDenied, target);
}

void FileSetChange::Begin(const std::string& name) {
  EndCurrent();
  const std::string target = Target(name);
  RefuseWriteProtected(target);
  std::string pattern = TemporaryPatternFor(folder_ + "/" + target);
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  fd_ = mkstemp(path.data());
  if (fd_ < 0) RaiseFromErrno(errno);
  staged_.push_back({NameOf(path.data()), target});
}

// Only moves the file: its flushing, mode and time must be settled before, as StagingFolder::End
// does. No file is left open here, so an Append needs a new Begin.
void FileSetChange::Adopt(const std::string& name, const std::string& path) {
  EndCurrent();
  const std::string target = Target(name);
  RefuseWriteProtected(target);
  // A temporary's name of its own, then the file renamed over it.
  std::string pattern = TemporaryPatternFor(folder_ + "/" + target);
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) RaiseFromErrno(errno);
  close(fd);
  // Noted before the rename, so that if the rename fails the destructor removes the empty
  // temporary.
  staged_.push_back({NameOf(temporary.data()), target});
  if (rename(path.c_str(), temporary.data()) != 0) RaiseFromErrno(errno);
}

void FileSetChange::Append(std::string_view bytes) { WriteAllTo(fd_, bytes); }

void FileSetChange::SetModified(const timespec& when) { modified_ = when; }

void FileSetChange::EndCurrent() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared first, so that the destructor does not close the descriptor again when a failed flush
  // is raised below.
  fd_ = -1;
  const bool synced = fsync(fd) == 0;
  const int err = errno;
  fchmod(fd, 0644);
  if (modified_) {
    const timespec times[2] = {{0, UTIME_OMIT}, *modified_};
    futimens(fd, times);
  }
  modified_.reset();
  close(fd);
  if (!synced) RaiseFromErrno(err);
}

void FileSetChange::Remove(const std::string& name) {
  if (!FileTable(folder_).Exists(name)) return;
  const std::string target = Target(name);
  RefuseWriteProtected(target);
  removed_.push_back(target);
}

void FileSetChange::Commit() {
  // Every staged file must be flushed before the journal names it, or a crash could leave a
  // journal that puts an unfinished file in place. The last file begun is still open until this
  // call.
  EndCurrent();
  // The protection may have been put on since the change began.
  for (const Staged& s : staged_) RefuseWriteProtected(s.name);
  for (const std::string& name : removed_) RefuseWriteProtected(name);
  std::vector<Step> steps;
  for (const Staged& s : staged_) steps.push_back({true, s.temporary, s.name});
  // Removals follow the renames, so a name both begun and removed ends up removed.
  for (const std::string& name : removed_) steps.push_back({false, "", name});
  ReplaceFileAtomically(folder_ + "/" + kFileSetJournalName, JournalText(steps));
  // From here on the change is made, now or by the next start.
  committed_ = true;
  Apply(folder_, steps);
  RemoveJournal(folder_);
}

FileSetOutcome CompletePendingFileSet(const std::string& folder, std::span<const char* const> names,
                                      std::string* notice) {
  const std::string path = folder + "/" + kFileSetJournalName;
  struct stat st;
  const bool present = lstat(path.c_str(), &st) == 0;
  bool leftovers = false;
  if (!present) {
    // A journal a crash cut short while it was written leaves only its temporary.
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir)) leftovers |= IsTemporaryOf(entry->d_name, kFileSetJournalName);
      closedir(dir);
    }
    if (!leftovers) return FileSetOutcome::None;
  }
  std::vector<FileLock> locks;
  auto take = [&](const std::string& name) {
    std::optional<FileLock> lock;
    if (FileLock::TryTake(folder, name, lock) == FileLock::Outcome::HeldElsewhere) return false;
    if (lock) locks.push_back(std::move(*lock));
    return true;
  };
  if (!take(kFileSetJournalName)) return FileSetOutcome::Busy;
  // Done only under the journal's lock, for a run that is writing its journal holds that lock and
  // still needs the temporary.
  RemoveTemporariesOf(folder, kFileSetJournalName);
  if (!present) return FileSetOutcome::None;
  std::string text;
  const std::optional<std::vector<Step>> steps =
      S_ISREG(st.st_mode) && ReadJournal(path, LongestJournal(names.size()), text) ? ParseJournal(text) : std::nullopt;
  const auto known = [&](const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return strcasecmp(n, name.c_str()) == 0; });
  };
  if (!steps || !std::all_of(steps->begin(), steps->end(), [&](const Step& s) { return known(s.name); })) {
    const std::string kept = RenameToFreeName(path, path + ".damaged");
    if (notice) *notice = std::string(kFileSetJournalName) + " could not be used and is kept as " + NameOf(kept);
    return FileSetOutcome::KeptAside;
  }
  // Every lock is taken before the first step, so Busy means no data file was moved or removed.
  for (const Step& s : *steps)
    if (!take(s.name)) return FileSetOutcome::Busy;
  Apply(folder, *steps);
  RemoveJournal(folder);
  return FileSetOutcome::Completed;
}

}  // namespace console
