#pragma once
// What tells that a season's files have changed without reading them: the name, size, time of
// change and file number of each data file of the folder. Two equal stamps: the same files.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace stats {

struct FileStamp {
  std::string name;  // as the folder spells it
  int64_t size = 0, changedNanos = 0;
  uint64_t device = 0, inode = 0;
  bool operator==(const FileStamp&) const = default;
};

using SeasonStamp = std::vector<FileStamp>;

// The stamps of the folder's season files in the order the folder lists them by name.
SeasonStamp StampOf(const std::string& folder);

}  // namespace stats
