#pragma once
// Copies a careful user makes beside a program's data files, under names of their own choosing:
// every start, post and print-all must leave them as they are. Beside them, one leftover of
// the form the programs give their temporaries, which the next run that holds the file removes.
#include <cctype>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace testing_support {

inline std::vector<std::string> UserCopiesOf(const std::vector<std::string>& files) {
  std::vector<std::string> copies;
  for (const std::string& file : files) {
    for (const char* suffix : {".backup", ".june26", ".a1B2c3", ".season", ".old", ".tmp-a1B2c3"})
      copies.push_back(file + suffix);
    copies.push_back("." + file + ".tmp-a1B2");  // not six characters
    copies.push_back("." + file);
    // The temporaries' form, but not the file's name as the folder spells it.
    std::string lower = file, upper = file;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    copies.push_back("." + lower + ".tmp-ABCDEF");
    copies.push_back("." + upper + ".tmp-ABCDEF");
  }
  return copies;
}

// Writes each copy with its own name as its bytes.
inline void WriteUserCopies(const TempFolder& folder, const std::vector<std::string>& copies) {
  for (const std::string& name : copies) folder.Write(name, "copy " + name);
}

// The copies that are no longer there as they were written.
inline std::vector<std::string> MissingUserCopies(const TempFolder& folder,
                                                  const std::vector<std::string>& copies) {
  std::vector<std::string> missing;
  for (const std::string& name : copies)
    if (!folder.Exists(name) || folder.Read(name) != "copy " + name) missing.push_back(name);
  return missing;
}

inline std::string LeftoverTemporaryOf(const std::string& file) { return "." + file + ".tmp-Zx81Qq"; }

}  // namespace testing_support
