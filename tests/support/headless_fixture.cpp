#include "support/headless_fixture.h"

#include "console/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dral-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
}

TempFolder::~TempFolder() {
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
  std::sort(names.begin(), names.end());
  return names;
}

HeadlessTest::HeadlessTest()
    : con(std::make_unique<console::Console>(backend, printer, data.path(), programs.path())) {}

}  // namespace testing_support

namespace testing_support {

bool HeadlessTest::RunProgram(const std::function<void(console::Console&)>& program) {
  try {
    program(*con);
  } catch (const console::ProgramEnded& end) {
    ended = end;
    return true;
  } catch (const console::ScriptExhausted&) {
    return false;
  }
  ADD_FAILURE() << "the program returned without ending";
  return true;
}

}  // namespace testing_support
