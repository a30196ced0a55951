#pragma once
// Every file of a data folder with its bytes, to show that a run changed nothing in it.
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace testing_support {

inline std::map<std::string, std::string> FolderFiles(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.Names()) files[name] = folder.Read(name);
  return files;
}

}  // namespace testing_support
