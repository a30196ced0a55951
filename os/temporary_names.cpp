/*
 * Builds the mkstemp pattern for a new file beside its target, and recognises and removes files so
 * named that were left behind. Pattern and matcher must keep the same layout, or leftovers would
 * go unnoticed.
 */
#include "os/temporary_names.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace console {

namespace {

constexpr std::size_t kUniqueLength = 6;  // the characters mkstemp puts for its XXXXXX

// The characters mkstemp draws from: ASCII letters and digits, whatever the locale.
bool IsUniqueCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// ".<name><marker>" followed by six letters or digits, the name spelled exactly as given.
bool IsTemporaryNamed(std::string_view entry, std::string_view name) {
  const std::size_t stem = 1 + name.size() + kTemporaryMarker.size();
  // The exact length is tested first, which keeps entry[0] and the substr calls in range: for
  // a.dat and the marker .tmp- the stem is 1 + 5 + 5 = 11, so the entry must have 17 characters.
  if (entry.size() != stem + kUniqueLength || entry[0] != '.') return false;
  if (entry.substr(1, name.size()) != name) return false;
  if (entry.substr(1 + name.size(), kTemporaryMarker.size()) != kTemporaryMarker) return false;
  const std::string_view unique = entry.substr(stem);
  return std::all_of(unique.begin(), unique.end(), IsUniqueCharacter);
}

}  // namespace

std::string TemporaryPatternFor(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + std::string(kTemporaryMarker) + std::string(kUniqueLength, 'X');
}

bool IsTemporaryOf(std::string_view entry, std::string_view fileName) {
  if (fileName.empty()) return false;
  if (IsTemporaryNamed(entry, fileName)) return true;
  const std::string copy = std::string(fileName) + std::string(kBeforeRepairSuffix);
  return IsTemporaryNamed(entry, copy);
}

// Call with the file's lock taken, as FileTable does: a matching name may be a temporary another
// run is still writing.
void RemoveTemporariesOf(const std::string& folder, const std::string& fileName) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  // Names are gathered first and unlinked after closedir, so the folder does not change under
  // readdir.
  std::vector<std::string> leftovers;
  while (dirent* entry = readdir(dir))
    if (IsTemporaryOf(entry->d_name, fileName)) leftovers.push_back(entry->d_name);
  closedir(dir);
  for (const std::string& leftover : leftovers) unlink((folder + "/" + leftover).c_str());
}

}  // namespace console
