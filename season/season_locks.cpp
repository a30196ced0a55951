/*
 * Takes the locks of a whole season one name at a time, collecting them in one object that the
 * caller keeps for as long as the change lasts. A lock held elsewhere, or a lock file that is not
 * regular, ends the attempt, and the locks gathered so far go with the local object.
 */
#include "season/season_locks.h"

#include "os/file_set.h"
#include "os/files.h"
#include "season/leftovers.h"
#include "season/season_archive.h"

namespace stats {

std::optional<SeasonLocks> SeasonLocks::Take(const std::string& folder, std::string& why) {
  std::vector<std::string> names = SeasonFileNames();
  names.push_back(console::kFileSetJournalName);
  names.push_back(kBackupFolder);
  const console::FileTable table(folder);
  SeasonLocks held;
  for (const std::string& name : names) {
    const std::string spelled = table.Resolve(name);
    const std::string shown = spelled.substr(spelled.rfind('/') + 1);
    std::optional<console::FileLock> lock;
    switch (console::FileLock::TryTake(folder, shown, lock)) {
      case console::FileLock::Outcome::HeldElsewhere:
        why = shown + " is in use by a program";
        return std::nullopt;
      case console::FileLock::Outcome::NotRegular:
        why = std::string(console::FileLock::kLockFileName) + " is not a regular file";
        return std::nullopt;
      case console::FileLock::Outcome::Taken:
        held.locks_.push_back(std::move(*lock));
        break;
      case console::FileLock::Outcome::NotPossible:
        // A name that cannot be locked does not stop the attempt; the result simply holds no lock
        // for it.
        break;
    }
  }
  return held;
}

}  // namespace stats
