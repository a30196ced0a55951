#pragma once
// A write-protected disk for a test: the folder and its files made immutable, so that not even
// the superuser may write them, and writable again.
#include <cstdlib>
#include <string>

#include "support/headless_fixture.h"

namespace testing_support {

// False where the file system has no immutable files (the test then skips).
inline bool MakeImmutable(const TempFolder& folder, bool on) {
  const std::string command = std::string("chattr ") + (on ? "+i " : "-i ") + folder.path() + "/* " +
                              folder.path() + " 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace testing_support
