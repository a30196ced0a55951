#pragma once
// The files an output of the tool must never land on: the data files of a season, the files
// the programs keep beside them (the lock file, the journals, the purge's backup and work
// file), the copies kept aside of them (".damaged", ".before-repair", an earlier version's
// ".lock", each perhaps numbered ".2"), their temporaries, and the backups already made; in
// any folder, the name in any letter case.
#include <string>

namespace stats {

// What the file at path (its links followed) is when it is one of those ("a data file of a
// season"); empty when an output may be written there.
std::string KeptFileKind(const std::string& path);

}  // namespace stats
