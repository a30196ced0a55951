#pragma once
// A season's files as one ZIP archive: first a small list of what it holds, "dral-backup.txt",
// then every data file of the folder under the name the programs give it, compressed, with its
// modification time. The list:
//   "DRAL SEASON BACKUP 1" CR LF, "FOLDER <the data folder's full path>" CR LF (left out by earlier
//   versions), then per file "<name>,<bytes>" CR LF, then "END" CR LF.
// An archive whose list is missing, names a file that is no season file or gives one more bytes
// than such a file can hold, or disagrees with what follows is not a backup of a season; one
// that cannot be read whole is damaged. Only a regular file is read as an archive.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_set_staging.h"

namespace stats {

inline constexpr const char* kBackupFolder = "backups";
inline constexpr const char* kArchiveList = "dral-backup.txt";

// The names of the files a backup holds when the folder has them: every season file but the
// purge's work file, which lives only while a purge runs.
std::vector<std::string> BackedUpFileNames();

// The bytes of the archive go to write, which returns false (errno set) when it cannot take
// them. A failure is a console error number and its text ("Disk full") or a reason.
struct ArchiveFailure {
  int error = 0;     // a console error number; 0 for a reason without one
  std::string text;  // empty: no failure
  explicit operator bool() const { return !text.empty(); }
};

// Writes the archive of every file of BackedUpFileNames the folder holds. The caller holds their
// locks. `files` is set to how many were written.
ArchiveFailure WriteSeasonArchive(const std::string& folder, const std::function<bool(std::string_view)>& write,
                                  int& files);

// What an archive says of itself, from its list alone.
struct ArchiveSummary {
  std::string problem;  // why it is no backup of a season; empty when it is one
  int games = 0;        // the game records it holds
  std::string folder;   // the full path of the folder it was made of; empty when it does not say
  std::vector<std::string> names;
};
ArchiveSummary SummaryOf(const std::string& path);

// Reads the whole archive, checking every file against its list and its checksum, and writes
// each file into the staging folder under its name, never a byte past the length its list
// gives (at most what such a file can hold). The reason it cannot be restored, or "" when every
// file is unpacked; names gets the files it holds.
std::string UnpackSeasonArchive(const std::string& path, console::StagingFolder& staging,
                                std::vector<std::string>& names);

}  // namespace stats
