/*
 * Lists the season folders kept under the data folder, in the order PlayedBefore gives their
 * labels. An entry counts when its name passes IsSeasonLabel, it is itself a directory and it
 * holds at least one name from kSeasonFileNames; other entries are passed over silently.
 */
#include "season/filed_seasons.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>

#include "season/played_order.h"
#include "season/season_files.h"

namespace stats {

namespace {

bool HoldsASeasonFile(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    for (const char* name : season::kSeasonFileNames)
      if (strcasecmp(name, entry->d_name) == 0) found = true;
    if (found) break;
  }
  closedir(dir);
  return found;
}

}  // namespace

bool IsSeasonLabel(std::string_view label) {
  if (label.empty() || label.size() > 32) return false;
  auto plain = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // A letter or digit in front rules out "." and "..", and since no slash is accepted either, a
  // label is a single step in a path.
  if (!plain(label.front())) return false;
  return std::all_of(label.begin(), label.end(), [&](char c) { return plain(c) || c == '-' || c == '_' || c == '.'; });
}

std::vector<FiledSeason> FiledSeasons(const std::string& dataFolder) {
  std::vector<FiledSeason> seasons;
  const std::string shelf = dataFolder + "/" + kSeasonsFolder;
  DIR* dir = opendir(shelf.c_str());
  // A shelf that is absent or cannot be opened gives an empty list, not an error.
  if (dir == nullptr) return seasons;
  while (const dirent* entry = readdir(dir)) {
    const std::string label = entry->d_name;
    if (!IsSeasonLabel(label)) continue;
    const std::string folder = shelf + "/" + label;
    struct stat st;
    // lstat examines a symbolic link itself, so a link to a folder is not listed.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !HoldsASeasonFile(folder)) continue;
    seasons.push_back({label, folder});
  }
  closedir(dir);
  std::sort(seasons.begin(), seasons.end(), [](const FiledSeason& a, const FiledSeason& b) {
    return PlayedBefore(PlayedPlaceOf(a.label), PlayedPlaceOf(b.label));
  });
  return seasons;
}

}  // namespace stats
