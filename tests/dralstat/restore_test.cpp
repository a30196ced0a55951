// What dralstat restore refuses: archives no backup of a season is, however they are made, each
// refused with its reason before a lock is taken or a byte of the folder changed; and a file the
// user has write-protected, until the protection is taken off.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "os/file_lock.h"
#include "season/player_record.h"
#include "dralstat/crafted_archive.h"
#include "dralstat/run_dralstat.h"
#include "dralstat/season_folder.h"
#include "support/temp_folder.h"

namespace {

using namespace stats_testing;
using testing_support::TempFolder;

// Everything under the folder, hidden names and subfolders included, with each one's mode and
// bytes: what "nothing changed" means.
std::map<std::string, std::string> Everything(const TempFolder& folder) {
  std::map<std::string, std::string> all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    const std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    const std::string mode = std::to_string(st.st_mode) + " ";
    all[name] = mode + (S_ISREG(st.st_mode) ? folder.Read(name) : "<not a file>");
  }
  return all;
}

// The small season's files, as a backup holds them.
std::vector<Member> SoundFiles() {
  TempFolder season;
  WriteSmallSeason(season);
  std::vector<Member> files;
  for (const char* name : {"DralGame.DAT", "DralGame.seq", "DralPtch.seq", "Pitcher.Ran", "Catcher.Ran", "Pitcher1.Ran"})
    files.push_back({name, season.Read(name)});
  return files;
}

// The first problem dralstat check finds in a folder of these files, as a restore gives it.
std::string CheckWords(const std::vector<Member>& files) {
  TempFolder folder;
  for (const Member& f : files) folder.Write(f.name, f.bytes);
  const std::vector<std::string> lines = Lines(RunDralstat({"check", "-d", folder.path()}).out);
  std::string first;
  for (const std::string& line : lines)
    if (first.empty() && line.find(": note: ") == std::string::npos) first = line;
  const int problems = std::stoi(lines.back());
  return "its files do not pass the check: " + first +
         (problems == 1 ? "" : " (and " + std::to_string(problems - 1) + " more problem" + (problems == 2 ? "" : "s") + ")");
}

struct Crafted {
  const char* name;
  // Writes the archive into the folder given (outside the data folder) and returns its path.
  std::function<std::string(const TempFolder&)> make;
  std::function<std::string()> reason;
};

std::string Put(const TempFolder& where, const std::string& bytes) {
  where.Write("archive.zip", bytes);
  return where.File("archive.zip");
}

// As much as a position file can hold: 32767 records of 112 bytes.
constexpr int64_t kLongestPositionFile = 32767 * 112;

std::vector<Crafted> CraftedArchives() {
  return {
      {"ABombWhoseListClaimsAHugeSize",
       [](const TempFolder& where) {
         return Put(where, ZipOf({{"dral-backup.txt", ListOf({{"Catcher.Ran", 4294967296}})},
                                  {"Catcher.Ran", std::string(1 << 20, '\0')}}));
       },
       [] { return "its dral-backup.txt gives Catcher.Ran 4294967296 bytes, more than such a file can hold (3669904)"; }},
      {"AListThatLiesAboutASize",
       [](const TempFolder& where) {
         // As much as a position file can hold, then on and on.
         return Put(where, ZipOf({{"dral-backup.txt", ListOf({{"Catcher.Ran", kLongestPositionFile}})},
                                  {"Catcher.Ran", std::string(16 << 20, '\0')}}));
       },
       [] { return "it is damaged: Catcher.Ran is longer than its list says"; }},
      {"TotalsLongerThanTheyCanBe",
       [](const TempFolder& where) {
         return Put(where, ZipOf({{"dral-backup.txt", ListOf({{"DralGame.seq", 2359}})},
                                  {"DralGame.seq", std::string(2359, '0')}}));
       },
       [] { return "its dral-backup.txt gives DralGame.seq 2359 bytes, more than such a file can hold (2358)"; }},
      {"RandomBytesWithTheRightSizes",
       [](const TempFolder& where) {
         std::vector<Member> files = SoundFiles();
         for (Member& f : files) f.bytes = RandomBytes(f.bytes.size(), 7);
         return Put(where, BackupOf(files));
       },
       [] {
         std::vector<Member> files = SoundFiles();
         for (Member& f : files) f.bytes = RandomBytes(f.bytes.size(), 7);
         return CheckWords(files);
       }},
      {"APartialRecord",
       [](const TempFolder& where) {
         std::vector<Member> files = SoundFiles();
         files[4].bytes += "part of a game";
         return Put(where, BackupOf(files));
       },
       [] {
         std::vector<Member> files = SoundFiles();
         files[4].bytes += "part of a game";
         return CheckWords(files);
       }},
      {"NoDataFiles", [](const TempFolder& where) { return Put(where, BackupOf({})); },
       [] { return "it holds no data files"; }},
      {"AMemberNamedOutsideTheSeason",
       [](const TempFolder& where) {
         std::vector<Member> members = {{"dral-backup.txt", ListOf({{"DralGame.DAT", 0}})}, {"DralGame.DAT", ""},
                                        {"../DralGame.DAT", "outside"}};
         return Put(where, ZipOf(members));
       },
       [] { return "it holds ../DralGame.DAT, which is no file of a season"; }},
      {"AListNamingAFileOutsideTheSeason",
       [](const TempFolder& where) {
         return Put(where, ZipOf({{"dral-backup.txt", ListOf({{"/etc/passwd", 4}})}, {"/etc/passwd", "root"}}));
       },
       [] { return "it holds /etc/passwd, which is no file of a season"; }},
      {"ATruncatedArchive",
       [](const TempFolder& where) {
         const std::string zip = BackupOf(SoundFiles());
         return Put(where, zip.substr(0, zip.size() / 2));
       },
       [] { return "it is damaged: the end of the archive is missing"; }},
      {"AFifo",
       [](const TempFolder& where) {
         mkfifo(where.File("archive.zip").c_str(), 0644);
         return where.File("archive.zip");
       },
       [] { return "it is not a regular file"; }},
      {"AFolder",
       [](const TempFolder& where) {
         std::filesystem::create_directory(where.File("archive.zip"));
         return where.File("archive.zip");
       },
       [] { return "it is not a regular file"; }},
  };
}

class CraftedArchiveTest : public ::testing::TestWithParam<Crafted> {
 protected:
  ~CraftedArchiveTest() override {
    if (limited_) setrlimit(RLIMIT_FSIZE, &saved_);
  }
  // No file may grow past bytes: a member written on past what a file can hold fails the restore
  // with "Disk full" rather than its reason.
  void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit tight = saved_;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
    limited_ = true;
  }
  void Unlimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    limited_ = false;
  }

 private:
  rlimit saved_{};
  bool limited_ = false;
};

TEST_P(CraftedArchiveTest, IsRefusedWithItsReasonAndNothingChanges) {
  TempFolder data, outside;
  WriteSmallSeason(data);
  const std::string archive = GetParam().make(outside);
  const std::string reason = GetParam().reason();
  // The archive is read and checked before any lock is taken: a program holding one of the
  // season's files does not change why it is refused.
  std::optional<console::FileLock> held;
  ASSERT_EQ(console::FileLock::TryTake(data.path(), "Pitcher1.Ran", held), console::FileLock::Outcome::Taken);
  const auto before = Everything(data);
  LimitFileSize(4 << 20);
  const Outcome refused = RunDralstat({"restore", archive, "-d", data.path()});
  Unlimit();
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "dralstat: " + archive + " not restored: " + reason + "\n");
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(Everything(data), before);
}

INSTANTIATE_TEST_SUITE_P(Restore, CraftedArchiveTest, ::testing::ValuesIn(CraftedArchives()),
                         [](const auto& info) { return std::string(info.param.name); });

// chmod 444: the file stays as it is, and so does every other, until the protection is taken off.
TEST(RestoreCommand, AWriteProtectedFileRefusesTheRestoreUntilTheProtectionIsTakenOff) {
  TempFolder data, outside;
  WriteSmallSeason(data);
  const std::string archive = Put(outside, BackupOf(SoundFiles()));
  data.Write("Catcher.Ran", PlayerRecords({{{player::GameNumber, "9"}}}));
  data.Write("ShrtStop.Ran", PlayerRecords({{{player::GameNumber, "8"}}}));  // not in the archive: removed
  for (const char* name : {"Catcher.Ran", "DralPtch.seq", "ShrtStop.Ran"}) chmod(data.File(name).c_str(), 0444);
  for (const char* name : {"DralPtch.seq", "Catcher.Ran", "ShrtStop.Ran"}) {
    const auto before = Everything(data);
    const Outcome refused = RunDralstat({"restore", archive, "-d", data.path()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "dralstat: " + archive + " not restored: " + name +
                               " can be read but not changed: it is write-protected\n");
    EXPECT_EQ(Everything(data), before) << name;
    chmod(data.File(name).c_str(), 0644);
  }
  const Outcome restored = RunDralstat({"restore", archive, "-d", data.path()});
  EXPECT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(data.Read("Catcher.Ran"), SoundFiles()[4].bytes);
  EXPECT_FALSE(data.Exists("ShrtStop.Ran"));
}

// A journal of a change of the season that cannot be used is kept aside by whatever command
// comes next, which says where and goes on.
TEST(RestoreCommand, AJournalThatCannotBeUsedIsKeptAsideAndTheUserTold) {
  TempFolder data;
  WriteSmallSeason(data);
  data.Write("DralSeason.JNL.damaged", "kept before");
  data.Write("DralSeason.JNL", "DRAL FILE SET 1\r\n");
  std::filesystem::resize_file(data.File("DralSeason.JNL"), std::uintmax_t{1} << 40);
  const Outcome checked = RunDralstat({"check", "-d", data.path()});
  EXPECT_EQ(checked.err, "dralstat: DralSeason.JNL could not be used and is kept as DralSeason.JNL.damaged.2\n");
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(data.Read("DralSeason.JNL.damaged"), "kept before");
  EXPECT_FALSE(data.Exists("DralSeason.JNL"));
  EXPECT_EQ(RunDralstat({"check", "-d", data.path()}).err, "");
}

}  // namespace
