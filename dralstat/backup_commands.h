#pragma once
// dralstat backup and restore: the season's files as one archive, and an archive's files back
// in their place, as DralMain's backups make and restore them.
#include <string>

#include "dralstat/output.h"

namespace stats {

// output: empty for a new backup in the folder's backups/; "-" for standard output; a file.
int BackupCommand(const std::string& folder, const std::string& output, Streams& streams);
int RestoreCommand(const std::string& folder, const std::string& archive, Streams& streams);

}  // namespace stats
