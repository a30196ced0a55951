/*
 * Decides from the name at the end of a path whether an output would land on one of a season's own
 * files. Links are followed first, so the file's real name counts and not the link's. That name is
 * tested without its temporary form, then without a copy's suffix, and the first match gives the
 * wording returned. The test for a backup comes last and also needs the right folder and an
 * existing file.
 */
#include "dralstat/kept_files.h"

#include <sys/stat.h>
#include <unistd.h>
#include <strings.h>

#include <cstdlib>
#include <string_view>

#include "os/file_lock.h"
#include "os/file_set.h"
#include "os/temporary_names.h"
#include "season/season_files.h"
#include "dralstat/output.h"
#include "season/season_backups.h"

namespace stats {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The lengths are compared first, so a name that merely begins with the other does not match,
  // and strncasecmp stays within views that need not end in a null.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// name without a copy's suffix and its number: "Catcher.Ran.before-repair.2" -> "Catcher.Ran".
std::string_view WithoutCopySuffix(std::string_view name) {
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && AllDigits(name.substr(dot + 1)))
    name = name.substr(0, dot);
  for (const std::string_view suffix : {std::string_view(".damaged"), console::kBeforeRepairSuffix, std::string_view(".lock")}) {
    // The strict comparison keeps a name that is nothing but the suffix from becoming empty.
    if (name.size() > suffix.size() && SameName(name.substr(name.size() - suffix.size()), suffix))
      return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

// The name a temporary ".NAME.tmp-XXXXXX" is the temporary of; the name itself otherwise.
std::string_view WithoutTemporaryForm(std::string_view name) {
  const std::size_t marker = name.rfind(console::kTemporaryMarker);
  // In ".Catcher.Ran.tmp-Ab12Cd" the marker stands at 12, so the 11 characters from 1 are the
  // name; a marker before 2 would leave none.
  if (!name.starts_with('.') || marker == std::string_view::npos || marker < 2) return name;
  return name.substr(1, marker - 1);
}

bool IsSeasonName(std::string_view name) {
  for (const char* data : season::kSeasonFileNames)
    if (SameName(name, data)) return true;
  return SameName(name, console::kFileSetJournalName) || SameName(name, console::FileLock::kLockFileName);
}

// The files the programs keep beside the data: journals, the purge's backup and work file.
bool IsKeptBeside(std::string_view name) {
  // IsSeasonName accepts the journal and the lock file too; this list keeps KeptFileKind from
  // calling them data files.
  for (const char* kept : {"DralGame.JNL", "DralGame.BAK", "DraFILT.DAT", console::kFileSetJournalName,
                           console::FileLock::kLockFileName})
    if (SameName(name, kept)) return true;
  return false;
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    char* here = getcwd(nullptr, 0);
    const std::string name = here == nullptr ? "" : NameOf(here);
    // NameOf has already copied the text out of the buffer getcwd allocated.
    free(here);
    return name;
  }
  return NameOf(path.substr(0, slash));
}

}  // namespace

std::string KeptFileKind(const std::string& path) {
  const std::string target = FollowedPath(path);
  const std::string name = NameOf(target);
  const std::string_view base = WithoutTemporaryForm(name);
  if (IsSeasonName(base) && base == name && !IsKeptBeside(base)) return "a data file of a season";
  if (IsSeasonName(base) || IsSeasonName(WithoutCopySuffix(base))) return "a file kept beside a season's data files";
  struct stat st;
  // The file must exist: a new name in the folder of backups is not refused.
  if (BackupTime(name) && SameName(FolderNameOf(target), "backups") && stat(target.c_str(), &st) == 0)
    return "a backup of a season";
  return "";
}

}  // namespace stats
