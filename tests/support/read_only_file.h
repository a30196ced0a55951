#pragma once
// A data file the user makes read-only while a program runs, and what shows that the program
// left it alone: the same file (its inode) with the same mode.
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "text/text.h"
#include "support/headless_fixture.h"

namespace testing_support {

struct FileIdentity {
  ino_t inode = 0;
  mode_t mode = 0;  // the permission bits
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const TempFolder& folder, const std::string& name) {
  struct stat st {};
  if (stat(folder.File(name).c_str(), &st) != 0) return {};
  return {st.st_ino, st.st_mode & 07777};
}

inline void PrintTo(const FileIdentity& id, std::ostream* out) {
  *out << "inode " << id.inode << " mode " << std::oct << id.mode << std::dec;
}

// chmod 444 (on) or 644 (off).
inline bool MakeReadOnly(const TempFolder& folder, const std::string& name, bool on) {
  return chmod(folder.File(name).c_str(), on ? 0444 : 0644) == 0;
}

// A write of a program to a file the user makes read-only just before the key that writes.
struct ReadOnlyWrite {
  const char* what;
  const char* file;
  std::vector<console::Bytes> reach;  // the keys up to the one that writes
  console::Bytes write;               // the key that writes
};

inline void PrintTo(const ReadOnlyWrite& w, std::ostream* out) { *out << w.what; }

}  // namespace testing_support
