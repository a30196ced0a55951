#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "os/file_lock.h"
#include "run_dralstat.h"
#include "season_folder.h"
#include "season/season_files.h"
#include "season/leftovers.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// A killed repair left its temporaries (of the file and of its before-repair copy); the next
// run removes them, and nothing a user named.
TEST(Leftovers, OnlyTheTemporariesOfTheSeasonsFilesGo) {
  TempFolder data;
  const std::vector<std::string> leftovers = {".Catcher.Ran.tmp-a1B2c3", ".Catcher.Ran.before-repair.tmp-Zz9999",
                                              ".DralGame.seq.tmp-000000"};
  const std::vector<std::string> kept = {"Catcher.Ran", "Catcher.Ran.a1B2c3", "Catcher.Ran.before-repair",
                                         "Catcher.Ran.before-repair.a1B2c3", ".notes.tmp-a1B2c3",
                                         ".catcher.ran.tmp-a1B2c3", ".CATCHER.RAN.tmp-a1B2c3"};
  for (const std::string& name : leftovers) data.Write(name, "half");
  for (const std::string& name : kept) data.Write(name, "kept");
  stats::RemoveLeftoverTemporaries(data.path());
  for (const std::string& name : leftovers) EXPECT_FALSE(data.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(data.Read(name), "kept") << name;
}

// A data file the folder spells in other letters has its temporaries in that spelling.
TEST(Leftovers, TheTemporariesGoByTheFoldersSpellingOfTheFile) {
  TempFolder data;
  data.Write("dralgame.seq", "totals");
  data.Write(".dralgame.seq.tmp-a1B2c3", "half");
  data.Write(".DralGame.seq.tmp-a1B2c3", "kept");
  stats::RemoveLeftoverTemporaries(data.path());
  EXPECT_EQ(data.Names(), (std::vector<std::string>{".DralGame.seq.tmp-a1B2c3", "dralgame.seq"}));
}

TEST(Leftovers, AFileAProgramHoldsKeepsItsTemporary) {
  TempFolder data;
  data.Write(".Pitcher2.Ran.tmp-a1B2c3", "being written");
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
  EXPECT_FALSE(data.Exists(".dral-locks"));
}

// Every run of the tool goes over the folder: a repair killed before it renamed its files in
// left temporaries, and an output killed half-written left its own beside the output.
TEST(Leftovers, ARunOfTheToolRemovesWhatAKilledRunLeft) {
  TempFolder data, out;
  stats_testing::WriteSmallSeason(data);
  data.Write(".Catcher.Ran.tmp-a1B2c3", "half");
  data.Write(".Catcher.Ran.before-repair.tmp-a1B2c3", "half");
  out.Write(".report.txt.tmp-Qq1234", "half");
  out.Write(".report.txt.old", "mine");
  const stats_testing::Outcome run = stats_testing::RunDralstat({"report", "-d", data.path(), "-o", out.File("report.txt")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(data.Exists(".Catcher.Ran.tmp-a1B2c3"));
  EXPECT_FALSE(data.Exists(".Catcher.Ran.before-repair.tmp-a1B2c3"));
  EXPECT_FALSE(out.Exists(".report.txt.tmp-Qq1234"));
  EXPECT_EQ(out.Read(".report.txt.old"), "mine");
  EXPECT_EQ(out.Names(), (std::vector<std::string>{".report.txt.old", "report.txt"}));
}

// The kit's list of the season's files, which a change of several of them may touch, is the
// programs' own names.
TEST(SeasonFiles, TheKitsListIsTheProgramsNames) {
  std::vector<std::string> kit(std::begin(season::kSeasonFileNames), std::end(season::kSeasonFileNames));
  std::vector<std::string> programs = stats::SeasonFileNames();
  std::sort(kit.begin(), kit.end());
  std::sort(programs.begin(), programs.end());
  EXPECT_EQ(kit, programs);
}

}  // namespace
