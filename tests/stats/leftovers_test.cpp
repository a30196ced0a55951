/*
 * Checks that stats::RemoveLeftoverTemporaries clears abandoned temporaries out of a data folder
 * and touches nothing else. Each test fills a fresh TempFolder, calls the removal once and looks
 * at what is left.
 */
#include <gtest/gtest.h>

#include <optional>

#include "console/file_lock.h"
#include "stats/leftovers.h"
#include "support/headless_fixture.h"

namespace {

using testing_support::TempFolder;

// A killed repair left its temporaries (of the file and of its before-repair copy); the next
// run removes them, and nothing a user named.
TEST(Leftovers, OnlyTheTemporariesOfTheSeasonsFilesGo) {
  TempFolder data;
  // The form that goes is a dot, the file's name, ".tmp-" and six letters or digits.
  const std::vector<std::string> leftovers = {".Catcher.Ran.tmp-a1B2c3", ".Catcher.Ran.before-repair.tmp-Zz9999",
                                              ".DralGame.seq.tmp-000000"};
  // The last name has that form too, but stays because "notes" is no file of the season.
  const std::vector<std::string> kept = {"Catcher.Ran", "Catcher.Ran.a1B2c3", "Catcher.Ran.before-repair",
                                         "Catcher.Ran.before-repair.a1B2c3", ".notes.tmp-a1B2c3"};
  for (const std::string& name : leftovers) data.Write(name, "half");
  for (const std::string& name : kept) data.Write(name, "kept");
  stats::RemoveLeftoverTemporaries(data.path());
  for (const std::string& name : leftovers) EXPECT_FALSE(data.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(data.Read(name), "kept") << name;
}

TEST(Leftovers, AFileAProgramHoldsKeepsItsTemporary) {
  TempFolder data;
  data.Write(".Pitcher2.Ran.tmp-a1B2c3", "being written");
  // Declared outside the call so that the lock is still held while the removal runs.
  std::optional<console::FileLock> held;
  ASSERT_EQ(console::FileLock::TryTake(data.path(), "Pitcher2.Ran", held), console::FileLock::Outcome::Taken);
  stats::RemoveLeftoverTemporaries(data.path());
  EXPECT_TRUE(data.Exists(".Pitcher2.Ran.tmp-a1B2c3"));
}

TEST(Leftovers, AFolderWithNoneIsLeftAsItIs) {
  TempFolder data;
  data.Write("DralGame.DAT", "");
  stats::RemoveLeftoverTemporaries(data.path());
  EXPECT_EQ(data.Names(), std::vector<std::string>{"DralGame.DAT"});
  // Names() passes over the programs' lock file, so this name needs its own check.
  EXPECT_FALSE(data.Exists(".dral-locks"));
}

}  // namespace
