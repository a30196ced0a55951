#pragma once
// The finished seasons a data folder keeps: each a folder seasons/LABEL/ of its own holding the
// season's data files as they were when it was filed (made read-only), readable by every command
// as a season like any other.
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The folder the filed seasons stand in, inside the data folder.
inline constexpr const char* kSeasonsFolder = "seasons";

struct FiledSeason {
  std::string label;   // "2026", "1871"
  std::string folder;  // the path of seasons/LABEL
};

// True when the label can name a filed season: letters, digits, '-', '_' and '.', at most 32 of
// them, beginning with a letter or a digit.
bool IsSeasonLabel(std::string_view label);

// The filed seasons of the data folder, in the order of their labels (those that are whole
// numbers first, by number, then the others in text order): every folder of seasons/ with a
// label's name that holds a season's data file.
std::vector<FiledSeason> FiledSeasons(const std::string& dataFolder);

}  // namespace stats
