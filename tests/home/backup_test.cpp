#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <ranges>

#include "os/file_lock.h"
#include "home_fixture.h"
#include "dralstat/crafted_archive.h"
#include "season/season_backups.h"

namespace {

using namespace home_test;

constexpr char kFirstBackup[] = "backup-2026-12-24-180512.zip";

TEST_F(HomeTest, ABackupRestoredGivesTheFilesBackByteForByte) {
  WriteWholeSeason();
  const auto season = SeasonFiles();
  Keys({"8", "B", "x"});
  // Meanwhile the season goes on: a game file of one game, a position file gone, a new one.
  Then([&] {
    WriteGames({kSmallSeason[0]});
    std::filesystem::remove(data.File("ShrtStop.Ran"));
    data.Write("Catcher.Ran", Bytes(112, 'C'));
  });
  Keys({keys::kEnter, "Y", "x", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 10), CentredRow("There are no backups yet"));
  // Where the season and its backups are, in full.
  EXPECT_EQ(ShownRow(2, 4), CentredRow("The season: " + data.path()));
  EXPECT_EQ(ShownRow(2, 5), CentredRow("Its backups: " + data.path() + "/backups/"));
  // The message of the backup stands over the list as it is after it.
  EXPECT_EQ(ShownRow(3, 22), MessageRow(Bytes("Backed up into ") + kFirstBackup));
  EXPECT_EQ(ShownRow(3, 7), ScreenRow({{2, " 12-24-2026 18:05:12      3 games   backup-2026-12-24-180512.zip"}}));
  EXPECT_EQ(ShownRow(3, 10), ScreenRow({}));
  EXPECT_EQ(ShownRow(4, 6), CentredRow("1 backup, the newest first"));
  EXPECT_EQ(ShownRow(4, 7), ScreenRow({{2, " 12-24-2026 18:05:12      3 games   backup-2026-12-24-180512.zip"}}));
  EXPECT_EQ(ShownRow(5, 21), CentredLine("Restore the backup of 12-24-2026 18:05:12 (3 games)?"));
  EXPECT_EQ(SeasonFiles(), season);
  // The files as they were before the restore are the newest backup.
  const std::vector<stats::BackupEntry> backups = stats::ListBackups(data.path());
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(backups[1].name, kFirstBackup);
  EXPECT_EQ(backups[0].summary.games, 1);
  EXPECT_EQ(backups[0].summary.names,
            (std::vector<std::string>{"DralGame.DAT", "DralGame.seq", "DralPtch.seq", "Catcher.Ran", "Pitcher1.Ran"}));
  EXPECT_EQ(ShownRow(6, 22), MessageRow("Restored; old files in " + backups[0].name));
}

// D and Y delete the backup chosen (only one of the form this system makes); N keeps it.
TEST_F(HomeTest, ABackupIsDeletedAfterDAndY) {
  WriteWholeSeason();
  std::filesystem::create_directory(data.File("backups"));
  data.Write("backups/backup-2026-12-01-090000.zip", "old");
  data.Write("backups/mine.zip", "the user's");
  Keys({"8", "D", "N", "D", "Y", "x", keys::kDown, "D", "Y", "x", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(3, 21), CentredLine("Delete backup-2026-12-01-090000.zip?"));
  EXPECT_EQ(ShownRow(3, 23), CentredLine("Press Y to delete it, N or <Esc> to keep it"));
  EXPECT_EQ(ShownRow(6, 22), MessageRow("Deleted backup-2026-12-01-090000.zip"));
  EXPECT_EQ(ShownRow(6, 6), CentredRow("1 backup, the newest first"));
  EXPECT_FALSE(data.Exists("backups/backup-2026-12-01-090000.zip"));
  // A file of the user's in the folder is not one to delete.
  EXPECT_NE(FirstShown("mine.zip was not deleted:"), -1);
  EXPECT_NE(FirstShown("is not a backup this system made; it is left as it is"), -1);
  EXPECT_EQ(data.Read("backups/mine.zip"), "the user's");
}

// A backup made of another folder says so, with that folder and its date, before Y.
TEST_F(HomeTest, ABackupOfAnotherFolderSaysSoBeforeItIsRestored) {
  testing_support::TempFolder other;
  WriteWholeSeason();
  for (const std::string& name : testing_support::FolderFiles(data) | std::views::keys)
    if (name != "backups") other.Write(name, data.Read(name));
  const stats::SeasonOutcome made = stats::BackUpSeason(other.path(), {2026, 12, 1, 9, 0, 0, 0});
  ASSERT_TRUE(made.Done()) << made.refusal;
  std::filesystem::create_directory(data.File("backups"));
  std::filesystem::copy_file(made.backup, data.File("backups/backup-2026-12-01-090000.zip"));
  const auto season = SeasonFiles();
  Keys({"8", keys::kEnter, "N", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(3, 8), CentredRow("This backup was made of another folder:"));
  EXPECT_EQ(ShownRow(3, 10), CentredRow(other.path()));
  EXPECT_EQ(ShownRow(3, 12), CentredRow("on 12-01-2026 09:00:00."));
  EXPECT_EQ(ShownRow(3, 21), CentredLine("Restore the backup of 12-01-2026 09:00:00 (3 games)?"));
  EXPECT_EQ(SeasonFiles(), season);
}

// The ways a backup or a restore is refused: the reason shown, nothing changed, no archive or
// temporary left.
class RefusalTest;
struct Refusal {
  const char* name;
  const char* heading;
  std::function<std::string(RefusalTest&)> prepare;  // what is wrong; returns the expected reason
  std::vector<Bytes> keys;
};

class RefusalTest : public HomeTest, public ::testing::WithParamInterface<Refusal> {
 public:
  std::optional<console::FileLock> held;
  rlimit saved{};
  bool limited = false;
  ~RefusalTest() override {
    if (limited) setrlimit(RLIMIT_FSIZE, &saved);
  }
  void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
    limited = true;
  }
  // The file's lock taken, as a program holds it.
  void Hold(const std::string& name) { console::FileLock::TryTake(data.path(), name, held); }
  // The file write-protected, as chmod 444 leaves it.
  void WriteProtect(const std::string& name) { chmod(data.File(name).c_str(), 0444); }
  // An archive of its own among the backups.
  void PutBackup(const std::string& bytes) {
    std::filesystem::create_directory(data.File("backups"));
    data.Write("backups/backup-2026-12-01-090000.zip", bytes);
  }
  // A backup made beforehand, changed by edit.
  void ChangeBackup(const std::function<void(std::string&)>& edit) {
    const stats::SeasonOutcome made = stats::BackUpSeason(data.path(), {2026, 12, 1, 9, 0, 0, 0});
    ASSERT_TRUE(made.Done()) << made.refusal;
    std::string bytes = data.Read("backups/backup-2026-12-01-090000.zip");
    edit(bytes);
    data.Write("backups/backup-2026-12-01-090000.zip", bytes);
  }
};

std::vector<Refusal> RefusalCases() {
  return {
        {"AHeldFile", "The season was not backed up:",
         [](RefusalTest& test) {
           test.Hold("ShrtStop.Ran");
           return "ShrtStop.Ran is in use by a program";
         },
         {"8", "B", "x"}},
        {"AFullDisk", "The season was not backed up:",
         [](RefusalTest& test) {
           test.LimitFileSize(600);
           return "Disk full";
         },
         {"8", "B", "x"}},
        {"ADamagedArchive", "backup-2026-12-01-090000.zip was not restored:",
         [](RefusalTest& test) {
           // A byte of the game file's compressed records changed.
           test.ChangeBackup([](std::string& zip) { zip[zip.find("DralGame.DAT") + 60] ^= 0x55; });
           return "It is damaged: ";
         },
         {"8", keys::kEnter, "Y", "x"}},
        {"AForeignArchive", "backup-2026-12-01-090000.zip cannot be restored:",
         [](RefusalTest& test) {
           // A ZIP archive, whole, but without the list of a season's backup.
           test.ChangeBackup([](std::string& zip) {
             for (std::size_t at = zip.find("dral-backup.txt"); at != std::string::npos;
                  at = zip.find("dral-backup.txt", at))
               zip[at] = 'x';
           });
           return "It is not a backup of a season (it has no dral-backup.txt)";
         },
         {"8", keys::kEnter, "x"}},
        {"AnArchiveThatFailsTheCheck", "backup-2026-12-01-090000.zip was not restored:",
         [](RefusalTest& test) {
           // The right list and sizes, and bytes no program wrote.
           test.PutBackup(stats_testing::BackupOf({{"DralGame.DAT", stats_testing::RandomBytes(390, 7)}}));
           return "Its files do not pass the check: DralGame.DAT: record 1: not a game record";
         },
         {"8", keys::kEnter, "Y", "x"}},
        {"ABomb", "backup-2026-12-01-090000.zip cannot be restored:",
         [](RefusalTest& test) {
           test.PutBackup(stats_testing::ZipOf({{"dral-backup.txt", stats_testing::ListOf({{"Catcher.Ran", 4294967296}})},
                                                {"Catcher.Ran", std::string(1 << 20, '\0')}}));
           return "Its dral-backup.txt gives Catcher.Ran 4294967296 bytes, more than such a";
         },
         {"8", keys::kEnter, "x"}},
        {"AWriteProtectedFile", "backup-2026-12-01-090000.zip was not restored:",
         [](RefusalTest& test) {
           test.ChangeBackup([](std::string&) {});
           test.WriteProtect("ShrtStop.Ran");
           return "ShrtStop.Ran can be read but not changed: it is write-protected";
         },
         {"8", keys::kEnter, "Y", "x"}},
  };
}

// A reason too long for the list is not cut at the frame: the list says the backup cannot be
// restored, and Enter shows the reason whole, wrapped within the frame.
TEST_F(RefusalTest, ALongReasonIsShownWholeOnEnter) {
  WriteWholeSeason();
  PutBackup(stats_testing::ZipOf({{"dral-backup.txt", stats_testing::ListOf({{"Catcher.Ran", 4294967296}})},
                                  {"Catcher.Ran", std::string(1 << 20, '\0')}}));
  Keys({"8", keys::kEnter, "x", keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 7), ScreenRow({{2, " backup-2026-12-01-090000.zip: cannot be restored (<Enter> says why)"}}));
  EXPECT_EQ(ShownRow(3, 10), CentredRow("Its dral-backup.txt gives Catcher.Ran 4294967296 bytes, more than such a"));
  EXPECT_EQ(ShownRow(3, 11), CentredRow("file can hold (3669904)"));
}

TEST_P(RefusalTest, NothingChanges) {
  WriteWholeSeason();
  const std::string reason = GetParam().prepare(*this);
  const auto season = SeasonFiles();
  const auto modes = Modes();
  const auto backups = Backups();
  script.insert(script.end(), GetParam().keys.begin(), GetParam().keys.end());
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  const std::size_t shown = GetParam().keys.size();
  EXPECT_EQ(ShownRow(shown, 8), CentredRow(GetParam().heading));
  EXPECT_EQ(ShownRow(shown, 22), MessageRow("Nothing was changed"));
  const Bytes row10 = ShownRow(shown, 10);
  EXPECT_NE(row10.find(reason), Bytes::npos) << row10;
  if (limited) {
    setrlimit(RLIMIT_FSIZE, &saved);
    limited = false;
  }
  EXPECT_EQ(SeasonFiles(), season);
  EXPECT_EQ(Modes(), modes);
  // No archive was added and no temporary left; a backups folder made for one stays empty.
  EXPECT_EQ(Backups(), backups);
}

INSTANTIATE_TEST_SUITE_P(Backups, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
