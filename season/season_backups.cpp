#include "season/season_backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "text/errors.h"
#include "os/file_lock.h"
#include "os/file_set.h"
#include "os/file_set_staging.h"
#include "os/files.h"
#include "os/temporary_names.h"
#include "season/season_files.h"
#include "season/positions.h"
#include "season/check.h"
#include "season/data_folder.h"
#include "season/season_locks.h"
#include "season/team_totals.h"

namespace stats {

namespace {

constexpr std::string_view kBackupPrefix = "backup-";
constexpr std::string_view kArchiveSuffix = ".zip";

std::string BackupFolder(const std::string& folder) { return folder + "/" + kBackupFolder; }

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

SeasonOutcome Refused(std::string why, int error = 0) {
  SeasonOutcome outcome;
  outcome.refusal = std::move(why);
  outcome.error = error;
  return outcome;
}

SeasonOutcome FromErrno(int err, const std::string& what) {
  const int number = console::ErrorFromErrno(err);
  return Refused(number == console::kDiskFull ? std::string(console::ErrorText(number))
                                              : what + ": " + console::ErrorText(number),
                 number);
}

// The backups folder, made when there is none; "" or why it cannot be had.
std::string MakeBackupFolder(const std::string& folder) {
  const std::string path = BackupFolder(folder);
  struct stat st;
  const std::string name = kBackupFolder;
  if (lstat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : name + " is not a folder";
  if (mkdir(path.c_str(), 0755) != 0) {
    const int number = console::ErrorFromErrno(errno);
    return number == console::kDiskFull ? console::ErrorText(number) : name + ": " + console::ErrorText(number);
  }
  SyncFolder(folder);
  return "";
}

// Writes the archive of the season into a temporary of the backups folder and gives it the name
// of its time, or the next free one after it; the caller holds the season's locks.
SeasonOutcome WriteBackup(const std::string& folder, const console::LocalTime& now) {
  if (std::string why = MakeBackupFolder(folder); !why.empty()) return Refused(why);
  const std::string backups = BackupFolder(folder);
  const std::string name = BackupName(now);
  std::string pattern = console::TemporaryPatternFor(backups + "/" + name);
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return FromErrno(errno, kBackupFolder);
  SeasonOutcome outcome;
  const ArchiveFailure failure = WriteSeasonArchive(
      folder,
      [fd](std::string_view bytes) {
        while (!bytes.empty()) {
          const ssize_t n = write(fd, bytes.data(), bytes.size());
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) return false;
          bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
      },
      outcome.files);
  int err = 0;
  if (!failure && fsync(fd) != 0) err = errno;
  fchmod(fd, 0644);
  close(fd);
  if (failure || err != 0) {
    unlink(temporary.data());
    if (failure) return Refused(failure.text, failure.error);
    return FromErrno(err, name);
  }
  // Never over another backup: one made in the same second takes the next number.
  for (int n = 1;; ++n) {
    const std::string stem = name.substr(0, name.size() - kArchiveSuffix.size());
    const std::string candidate = n == 1 ? name : stem + "-" + std::to_string(n) + std::string(kArchiveSuffix);
    const std::string target = backups + "/" + candidate;
    if (renameat2(AT_FDCWD, temporary.data(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      outcome.backup = target;
      break;
    }
    if (errno == EEXIST && n < 1000) continue;
    const int failed = errno;
    unlink(temporary.data());
    return FromErrno(failed, candidate);
  }
  SyncFolder(backups);
  return outcome;
}

// Why the season cannot be changed as a whole now, or "" with the locks held.
std::string TakeLocks(const std::string& folder, std::optional<SeasonLocks>& locks) {
  // A change a crash cut short is finished first, so that what is read is one season.
  try {
    if (console::CompletePendingFileSet(folder, season::kSeasonFileNames) == console::FileSetOutcome::Busy)
      return std::string(console::kFileSetJournalName) + " is in use by a program";
  } catch (const console::BasicError& e) {
    return std::string(console::kFileSetJournalName) + ": " + e.what();
  }
  std::string why;
  locks = SeasonLocks::Take(folder, why);
  return locks ? "" : why;
}

// Why a change of the season's files could not be made, from the error it raised.
SeasonOutcome FromError(const console::BasicError& e) {
  if (e.number == console::kPermissionDenied)
    return Refused(e.file.empty() ? "the folder can be read but not changed: it is write-protected"
                                  : e.file + " can be read but not changed: it is write-protected",
                   e.number);
  return Refused(e.number == console::kDiskFull ? e.what() : std::string("the files could not be written: ") + e.what(),
                 e.number);
}

// The backup made just before a change that was then refused goes again, and the backups folder
// with it when it was made for it: a refused change leaves the folder as it was.
void TakeBackBackup(const std::string& folder, const SeasonOutcome& made, bool hadBackupFolder) {
  if (made.backup.empty()) return;
  unlink(made.backup.c_str());
  if (!hadBackupFolder) rmdir(BackupFolder(folder).c_str());
  SyncFolder(hadBackupFolder ? BackupFolder(folder) : folder);
}

// Backs the season up as it is, when it holds any file, then makes the change; the caller holds
// the locks. A change refused before it was made leaves no backup either.
SeasonOutcome BackUpAndCommit(const std::string& folder, const console::LocalTime& now, console::FileSetChange& change) {
  struct stat st;
  const bool hadBackupFolder = lstat(BackupFolder(folder).c_str(), &st) == 0;
  SeasonOutcome outcome;
  if (HasSeasonFiles(folder)) {
    outcome = WriteBackup(folder, now);
    if (!outcome.Done()) return outcome;
  }
  try {
    change.Commit();
  } catch (const console::BasicError&) {
    if (!change.Committed()) TakeBackBackup(folder, outcome, hadBackupFolder);
    throw;
  }
  return outcome;
}

// Why the files unpacked into the folder are no season to put in place: what dralstat check
// cannot read in them as the records and totals of a season (its first such problem, and how
// many more), or "". What it can read is the season as it was backed up, put back as it was
// even where the check finds it wanting (totals behind the games): the check and repair go on
// from there, as they would have before.
std::string CheckUnpacked(const std::string& folder) {
  Season season = LoadSeason(folder);
  if (!season.AnyPresent()) return "it holds no data files";
  const std::vector<Finding> findings = CheckSeason(season);
  auto unreadable = [](const Finding& f) { return f.problem && f.aboutReading; };
  const auto first = std::find_if(findings.begin(), findings.end(), unreadable);
  if (first == findings.end()) return "";
  const auto more = std::count_if(first + 1, findings.end(), unreadable);
  return "its files do not pass the check: " + FindingLine(*first) +
         (more == 0 ? "" : fmt::format(" (and {} more problem{})", more, more == 1 ? "" : "s"));
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string BackupName(const console::LocalTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "backup-%04d-%02d-%02d-%02d%02d%02d.zip", t.year % 10000, t.month % 100, t.day % 100,
                t.hour % 100, t.minute % 100, t.second % 100);
  return text;
}

std::optional<console::LocalTime> BackupTime(const std::string& name) {
  // backup-YYYY-MM-DD-HHMMSS[-N].zip
  std::string_view s = name;
  if (!s.starts_with(kBackupPrefix) || !s.ends_with(kArchiveSuffix)) return std::nullopt;
  s = s.substr(kBackupPrefix.size(), s.size() - kBackupPrefix.size() - kArchiveSuffix.size());
  if (s.size() < 17 || s[4] != '-' || s[7] != '-' || s[10] != '-') return std::nullopt;
  const std::string_view rest = s.substr(17);
  if (!rest.empty() && (rest[0] != '-' || !IsDigits(rest.substr(1)))) return std::nullopt;
  for (std::string_view part : {s.substr(0, 4), s.substr(5, 2), s.substr(8, 2), s.substr(11, 6)})
    if (!IsDigits(part)) return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length) { return std::stoi(std::string(s.substr(at, length))); };
  console::LocalTime t;
  t.year = number(0, 4);
  t.month = number(5, 2);
  t.day = number(8, 2);
  t.hour = number(11, 2);
  t.minute = number(13, 2);
  t.second = number(15, 2);
  return t;
}

std::string MadeElsewhere(const std::string& folder, const ArchiveSummary& summary) {
  if (summary.folder.empty()) return "";
  char* real = realpath(folder.c_str(), nullptr);
  const std::string here = real != nullptr ? real : folder;
  free(real);
  return summary.folder == here ? "" : summary.folder;
}

std::string MadeElsewhere(const std::string& folder, const BackupEntry& backup) {
  return MadeElsewhere(folder, backup.summary);
}

std::string DeleteBackup(const std::string& folder, const std::string& name) {
  if (!BackupTime(name) || name.find('/') != std::string::npos)
    return name + " is not a backup this system made; it is left as it is";
  const std::string path = BackupFolder(folder) + "/" + name;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return name + ": " + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return name + " is not a regular file; it is left as it is";
  try {
    console::RemoveFileDurably(path);
  } catch (const console::BasicError& e) {
    return name + " was not deleted: " + console::ErrorText(e.number);
  }
  return "";
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
  std::vector<BackupEntry> backups;
  const std::string path = BackupFolder(folder);
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return backups;
  while (dirent* d = readdir(dir)) {
    const std::string name = d->d_name;
    if (name.starts_with(".") || !name.ends_with(kArchiveSuffix)) continue;
    struct stat st;
    const std::string file = path + "/" + name;
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    backups.push_back({name, file, BackupTime(name), {}});
  }
  closedir(dir);
  for (BackupEntry& b : backups) b.summary = SummaryOf(b.path);
  // Newest first: dated names by their time (of two in one second, the one numbered after the
  // other first), the others after them by name.
  auto order = [](const BackupEntry& e) {
    const std::string_view stamp = std::string_view(e.name).substr(kBackupPrefix.size(), 17);
    const std::string_view rest = std::string_view(e.name).substr(kBackupPrefix.size() + 17);
    const int sequence = rest.starts_with("-") ? std::atoi(std::string(rest.substr(1)).c_str()) : 1;
    return std::make_pair(stamp, sequence);
  };
  std::sort(backups.begin(), backups.end(), [&](const BackupEntry& a, const BackupEntry& b) {
    if (a.made.has_value() != b.made.has_value()) return a.made.has_value();
    if (a.made) return order(a) > order(b);
    return a.name > b.name;
  });
  return backups;
}

bool HasSeasonFiles(const std::string& folder) {
  const console::FileTable table(folder);
  for (const std::string& name : BackedUpFileNames())
    if (table.Exists(name)) return true;
  return false;
}

SeasonOutcome BackUpSeason(const std::string& folder, const console::LocalTime& now) {
  std::optional<SeasonLocks> locks;
  if (std::string why = TakeLocks(folder, locks); !why.empty()) return Refused(why);
  if (!HasSeasonFiles(folder)) return Refused("there are no data files to back up");
  return WriteBackup(folder, now);
}

SeasonOutcome WriteSeasonTo(const std::string& folder, const std::function<bool(std::string_view)>& write) {
  std::optional<SeasonLocks> locks;
  if (std::string why = TakeLocks(folder, locks); !why.empty()) return Refused(why);
  if (!HasSeasonFiles(folder)) return Refused("there are no data files to back up");
  SeasonOutcome outcome;
  if (const ArchiveFailure failure = WriteSeasonArchive(folder, write, outcome.files))
    return Refused(failure.text, failure.error);
  return outcome;
}

SeasonOutcome RestoreSeason(const std::string& folder, const std::string& archive, const console::LocalTime& now) {
  try {
    // The archive read whole and its files checked before any lock is taken or file touched.
    console::StagingFolder staging(folder);
    std::vector<std::string> names;
    if (std::string why = UnpackSeasonArchive(archive, staging, names); !why.empty()) return Refused(why);
    if (std::string why = CheckUnpacked(staging.Path()); !why.empty()) return Refused(why);

    std::optional<SeasonLocks> locks;
    if (std::string why = TakeLocks(folder, locks); !why.empty()) return Refused(why);
    console::FileSetChange change(folder);
    for (const std::string& name : names) change.Adopt(name, staging.PathOf(name));
    for (const std::string& name : BackedUpFileNames())
      if (std::find(names.begin(), names.end(), name) == names.end()) change.Remove(name);
    change.Remove(team::kWorkFileName);
    return BackUpAndCommit(folder, now, change);
  } catch (const console::BasicError& e) {
    return FromError(e);
  }
}

SeasonOutcome StartNewSeason(const std::string& folder, const console::LocalTime& now) {
  std::optional<SeasonLocks> locks;
  if (std::string why = TakeLocks(folder, locks); !why.empty()) return Refused(why);
  try {
    const console::FileTable table(folder);
    console::FileSetChange change(folder);
    change.Begin(team::kGameFileName);
    change.Begin(team::kTotalsFileName);
    change.Append(team::TotalsFileText(team::TeamTotals{}));
    for (int n = 1; n <= player::kPositionCount; ++n)
      if (table.Exists(player::PositionNumbered(n).fileName)) change.Begin(player::PositionNumbered(n).fileName);
    for (int p = 1; p <= pitcher::kPitcherCount; ++p)
      if (table.Exists(pitcher::PitcherFileName(p))) change.Begin(pitcher::PitcherFileName(p));
    for (const char* name : {team::kJournalFileName, team::kBackupFileName, team::kWorkFileName}) change.Remove(name);
    return BackUpAndCommit(folder, now, change);
  } catch (const console::BasicError& e) {
    return FromError(e);
  }
}

void RemoveLeftoverBackups(const std::string& folder) {
  console::RemoveLeftoverStagingFolders(folder);
  const std::string path = BackupFolder(folder);
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (dirent* d = readdir(dir)) {
    const std::string_view entry = d->d_name;
    const std::size_t marker = entry.rfind(console::kTemporaryMarker);
    if (entry.size() < 2 || entry[0] != '.' || marker == std::string_view::npos) continue;
    if (console::IsTemporaryOf(entry, entry.substr(1, marker - 1))) leftovers.emplace_back(entry);
  }
  closedir(dir);
  if (leftovers.empty()) return;
  std::optional<console::FileLock> lock;
  if (console::FileLock::TryTake(folder, kBackupFolder, lock) == console::FileLock::Outcome::HeldElsewhere) return;
  for (const std::string& leftover : leftovers) unlink((path + "/" + leftover).c_str());
  SyncFolder(path);
}

}  // namespace stats
