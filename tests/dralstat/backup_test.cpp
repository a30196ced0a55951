/*
 * Takes a season through backup and restore by the command line and compares the folder's files
 * before and after. The first test goes there and back: a restore saves the files it replaces as
 * another backup, and restoring that one must bring the changed files back. The second gives
 * restore a file in use and two broken archives, and expects an error and an untouched folder. The
 * paths of the archives made are read from the messages on standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "os/file_lock.h"
#include "season/player_record.h"
#include "dralstat/run_dralstat.h"
#include "dralstat/season_folder.h"
#include "support/temp_folder.h"

namespace {

using namespace stats_testing;

// The files of the folder, the backups aside.
std::vector<std::pair<std::string, std::string>> SeasonOf(const testing_support::TempFolder& folder) {
  auto files = Snapshot(folder);
  // The backups entry is left out because backup and restore add to it, which would make any two
  // snapshots differ.
  std::erase_if(files, [](const auto& f) { return f.first == "backups"; });
  return files;
}

TEST(BackupCommand, ABackupRestoredGivesTheSameFilesAndTheOnesBeforeItAreKept) {
  testing_support::TempFolder data;
  WriteSmallSeason(data);
  const auto season = SeasonOf(data);
  const Outcome made = RunDralstat({"backup", "-d", data.path()});
  ASSERT_EQ(made.status, 0) << made.err;
  // The text before the path is 16 characters long; the length leaves out 17, those and the
  // newline at the end.
  const std::string archive = made.err.substr(16, made.err.size() - 17);  // "dralstat: wrote PATH\n"
  EXPECT_TRUE(archive.starts_with(data.path() + "/backups/backup-")) << archive;

  // Three kinds of change for the restore to undo: a file emptied, a file removed and a file
  // written with other records.
  data.Write("DralGame.DAT", "");
  std::filesystem::remove(data.File("Catcher.Ran"));
  data.Write("ShrtStop.Ran", PlayerRecords({{{player::GameNumber, "1"}, {player::GameAtBats, "3"}}}));
  const auto changed = SeasonOf(data);
  const Outcome restored = RunDralstat({"restore", archive, "-d", data.path()});
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(SeasonOf(data), season);

  // The files as they were before the restore, as another backup, on standard output.
  const std::string before = restored.err.substr(restored.err.find("are in ") + 7);
  // The path runs to the end of the message, so its last character, the newline, is cut off.
  const Outcome again = RunDralstat({"restore", before.substr(0, before.size() - 1), "-d", data.path()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(SeasonOf(data), changed);
}

TEST(BackupCommand, ARefusedRestoreSaysWhyAndChangesNothing) {
  testing_support::TempFolder data;
  WriteSmallSeason(data);
  const Outcome made = RunDralstat({"backup", "-o", data.File("season.zip"), "-d", data.path()});
  ASSERT_EQ(made.status, 0) << made.err;
  std::string zip = data.Read("season.zip");
  // Every file whole, but not the directory that ends the archive.
  data.Write("undirected.zip", zip.substr(0, zip.find("PK\x01\x02")));
  zip.resize(zip.size() / 2);
  data.Write("cut.zip", zip);
  // Taken after the three archives are written, since they lie in the data folder too and would
  // otherwise count as changes.
  const auto season = Snapshot(data);
  {
    // The block bounds the life of held, so that the damaged archives below are refused for their
    // damage and not for a file in use.
    std::optional<console::FileLock> held;
    console::FileLock::TryTake(data.path(), "Pitcher1.Ran", held);
    const Outcome refused = RunDralstat({"restore", data.File("season.zip"), "-d", data.path()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "dralstat: " + data.File("season.zip") + " not restored: Pitcher1.Ran is in use by a program\n");
  }
  const Outcome cut = RunDralstat({"restore", data.File("cut.zip"), "-d", data.path()});
  EXPECT_EQ(cut.status, 1);
  EXPECT_TRUE(cut.err.starts_with("dralstat: " + data.File("cut.zip") + " not restored: it is damaged: ")) << cut.err;
  const Outcome undirected = RunDralstat({"restore", data.File("undirected.zip"), "-d", data.path()});
  EXPECT_EQ(undirected.status, 1);
  EXPECT_EQ(undirected.err, "dralstat: " + data.File("undirected.zip") +
                                " not restored: it is damaged: the end of the archive is missing\n");
  // The whole folder is compared here, without SeasonOf, so that even a backup left behind by a
  // refused restore would fail the test.
  EXPECT_EQ(Snapshot(data), season);
}

}  // namespace
