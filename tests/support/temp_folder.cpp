/*
 * Gives each test a folder of its own on the real file system, with whole-file reads and writes by
 * name. The constructor creates the folder and the destructor deletes it, so nothing outlives the
 * object.
 */
#include "support/temp_folder.h"

#include "os/file_lock.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dral-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp replaces the X's in place, so it needs a writable buffer that ends in a null.
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream all;
  // A file that can't be opened reads as "", the same as an empty one; Exists tells them apart.
  all << in.rdbuf();
  return all.str();
}

bool TempFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(File(name));
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    const std::string name = entry.path().filename().string();
    if (name != console::FileLock::kLockFileName) names.push_back(name);
  }
  // The directory iterator promises no order, and tests compare this list directly.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
