#pragma once
// A fresh temporary folder for a test, removed with everything in it.
#include <string>
#include <vector>

namespace testing_support {

// Makes a fresh folder under the system's temporary folder; removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The names of the folder's files in byte order, the programs' lock file aside.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

}  // namespace testing_support
