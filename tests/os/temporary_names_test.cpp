#include "os/temporary_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the exact form the programs give a temporary marks a file as one: a point, the file's
// name as the folder spells it, the marker and six letters or digits of mkstemp. A user's copy
// that is near it in any way is not one, and is never removed.
TEST(TemporaryNames, OnlyTheExactFormOfTheFoldersSpellingIsATemporary) {
  const struct {
    const char* entry;
    const char* file;
    bool temporary;
  } cases[] = {
      {".DralGame.DAT.tmp-ABCDEF", "DralGame.DAT", true},
      {".DralGame.DAT.tmp-a1B2c3", "DralGame.DAT", true},
      {".DralGame.DAT.before-repair.tmp-Zz9999", "DralGame.DAT", true},
      {".dralgame.dat.tmp-ABCDEF", "dralgame.dat", true},
      {".dralgame.dat.tmp-ABCDEF", "DralGame.DAT", false},
      {".DRALGAME.DAT.tmp-ABCDEF", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABCDEF", "dralgame.dat", false},
      {".catcher.ran.tmp-ABCDEF", "Catcher.Ran", false},
      {".DralGame.DAT.before-Repair.tmp-Zz9999", "DralGame.DAT", false},
      {".DralGame.DAT.TMP-ABCDEF", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABCDE", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABCDEFG", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABC-EF", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABC\xC3\xA9" "E", "DralGame.DAT", false},  // not mkstemp's letters
      {".DralGame.DAT.tmp-ABC\xE9" "EF", "DralGame.DAT", false},
      {"DralGame.DAT.tmp-ABCDEF", "DralGame.DAT", false},
      {".DralGame.DAT", "DralGame.DAT", false},
      {".DralGame.DAT.tmp-ABCDEF", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(console::IsTemporaryOf(c.entry, c.file), c.temporary) << c.entry << " of " << c.file;
}

}  // namespace
