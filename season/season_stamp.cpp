/*
 * Lists the season's data files in a folder with their metadata, so that two such lists can be
 * compared for a change.
 */
#include "season/season_stamp.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>

#include "season/season_files.h"

namespace stats {

namespace {

bool IsSeasonFileName(const char* name) {
  for (const char* file : season::kSeasonFileNames)
    if (strcasecmp(file, name) == 0) return true;
  return false;
}

}  // namespace

SeasonStamp StampOf(const std::string& folder) {
  SeasonStamp stamp;
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened gives the same empty stamp as one without season files.
  if (dir == nullptr) return stamp;
  while (const dirent* entry = readdir(dir)) {
    if (!IsSeasonFileName(entry->d_name)) continue;
    // If fstatat fails, the file still appears by name, with zeros for the rest.
    FileStamp file{entry->d_name};
    struct stat st;
    if (fstatat(dirfd(dir), entry->d_name, &st, 0) == 0)
      file = {entry->d_name, st.st_size, static_cast<int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
              st.st_dev, st.st_ino};
    stamp.push_back(std::move(file));
  }
  closedir(dir);
  // readdir promises no order, and comparing two stamps depends on it.
  std::sort(stamp.begin(), stamp.end(), [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
  return stamp;
}

}  // namespace stats
