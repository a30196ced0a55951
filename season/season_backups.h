#pragma once
// The season as a whole: backed up into "backups/" inside the data folder, one archive named by
// its date and time ("backup-2026-12-24-180512.zip"); restored from one of them; or put aside
// for a new season. Each takes the lock of every file of the season first and refuses, naming
// the file, while a program holds one; each changes the season's files together, so that a
// crash leaves the old files or the new ones (os/file_set.h).
#include <optional>
#include <string>
#include <vector>

#include "os/local_time.h"
#include "season/season_archive.h"

namespace stats {

struct SeasonOutcome {
  std::string refusal;  // why nothing was changed; empty when it was done
  int error = 0;        // the console error number of a failed write (kDiskFull), 0 otherwise
  std::string backup;   // the path of the backup made, if any
  int files = 0;        // the files the backup holds
  bool Done() const { return refusal.empty(); }
};

// The name of a backup made at that time.
std::string BackupName(const console::LocalTime& when);
// The time a backup's name gives, when it is one of those names.
std::optional<console::LocalTime> BackupTime(const std::string& name);

struct BackupEntry {
  std::string name;  // in the backups folder
  std::string path;
  std::optional<console::LocalTime> made;
  ArchiveSummary summary;
};

// The backups of the folder, newest first.
std::vector<BackupEntry> ListBackups(const std::string& folder);

// The full path of the folder the backup was made of when that is another folder than this
// one; empty when it is this one, or the backup does not say.
std::string MadeElsewhere(const std::string& folder, const BackupEntry& backup);
std::string MadeElsewhere(const std::string& folder, const ArchiveSummary& summary);

// Removes a backup of the folder's backups folder, by its name, when it is one this system made
// (backup-YYYY-MM-DD-HHMMSS[-N].zip); the reason it was not removed, or "".
std::string DeleteBackup(const std::string& folder, const std::string& name);

// True when the folder holds any file a backup would hold.
bool HasSeasonFiles(const std::string& folder);

// A new backup in the backups folder.
SeasonOutcome BackUpSeason(const std::string& folder, const console::LocalTime& now);
// The archive of the season to write (dralstat backup --output); the caller puts it in place.
SeasonOutcome WriteSeasonTo(const std::string& folder, const std::function<bool(std::string_view)>& write);
// The files of the archive in place of the season's, a backup of these made first. A season
// file the archive does not hold is removed. The archive (a regular file) is unpacked whole into
// a staging folder beside the season and its files checked there as dralstat check checks a
// folder; only a season that passes is put in place, and only then are the locks taken. A file
// the user has write-protected refuses the restore by name.
SeasonOutcome RestoreSeason(const std::string& folder, const std::string& archive, const console::LocalTime& now);
// A backup, then empty files as the programs make them: the game file and every position and
// pitcher file the folder holds empty, the team totals zero, the pitchers' names kept; the
// journal, the purge's backup and work file removed. A file the user has write-protected
// refuses it by name, before the backup is made.
SeasonOutcome StartNewSeason(const std::string& folder, const console::LocalTime& now);

// Removes what a backup a crash cut short left in the backups folder, unless a backup is being
// made, and the staging folders of restores a crash cut short.
void RemoveLeftoverBackups(const std::string& folder);

}  // namespace stats
