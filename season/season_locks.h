#pragma once
// The locks of every file of a season, taken as the programs take theirs (os/file_lock.h),
// for a change of the season as a whole: a backup, a restore, a new season.
#include <optional>
#include <string>
#include <vector>

#include "os/file_lock.h"

namespace stats {

class SeasonLocks {
 public:
  // Takes the lock of every file of the season, of the journal of a change of several files
  // and of the backups folder, in folder. Nothing is held, and why says which file (as the
  // folder spells it) another run holds, when one is held.
  static std::optional<SeasonLocks> Take(const std::string& folder, std::string& why);

 private:
  std::vector<console::FileLock> locks_;
};

}  // namespace stats
