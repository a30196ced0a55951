#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "text/errors.h"
#include "os/file_lock.h"
#include "os/file_set.h"
#include "os/file_set_staging.h"
#include "support/folder_files.h"
#include "support/temp_folder.h"

namespace {

using console::FileSetOutcome;
using testing_support::FolderFiles;
using testing_support::TempFolder;

// The files a change of this folder may touch.
constexpr const char* kNames[] = {"DralGame.DAT", "DralGame.seq", "Catcher.Ran"};

// A change a crash stopped after its journal was in place: one file renamed already, one
// still to come, one to remove.
void LeaveHalfMadeChange(const TempFolder& data) {
  data.Write("DralGame.DAT", "new games");
  data.Write(".DralGame.seq.tmp-Ab12Cd", "new totals");
  data.Write("DralGame.seq", "old totals");
  data.Write("Catcher.Ran", "old catcher");
  data.Write(console::kFileSetJournalName,
             "DRAL FILE SET 1\r\nP,.DralGame.DAT.tmp-Zz99Yy,DralGame.DAT\r\nP,.DralGame.seq.tmp-Ab12Cd,DralGame.seq\r\n"
             "D,Catcher.Ran\r\nEND\r\n");
}

TEST(FileSetTest, AChangeACrashCutShortIsFinishedWhenNoOneHoldsItsFiles) {
  TempFolder data;
  LeaveHalfMadeChange(data);
  const auto before = FolderFiles(data);
  {
    std::optional<console::FileLock> held;
    ASSERT_EQ(console::FileLock::TryTake(data.path(), "Catcher.Ran", held), console::FileLock::Outcome::Taken);
    EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::Busy);
    EXPECT_EQ(FolderFiles(data), before);
  }
  EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::Completed);
  const std::map<std::string, std::string> after = {{"DralGame.DAT", "new games"}, {"DralGame.seq", "new totals"}};
  EXPECT_EQ(FolderFiles(data), after);
  EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::None);
}

TEST(FileSetTest, AJournalThatIsNotWholeIsKeptAsideAndNothingElseDone) {
  TempFolder data;
  data.Write("Catcher.Ran", "old catcher");
  data.Write(".Catcher.Ran.tmp-Ab12Cd", "new catcher");
  const std::string cut = "DRAL FILE SET 1\r\nP,.Catcher.Ran.tmp-Ab12Cd,Catcher.Ran\r\n";
  data.Write(console::kFileSetJournalName, cut);
  EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::KeptAside);
  EXPECT_EQ(data.Read("Catcher.Ran"), "old catcher");
  EXPECT_EQ(data.Read(std::string(console::kFileSetJournalName) + ".damaged"), cut);
  EXPECT_FALSE(data.Exists(console::kFileSetJournalName));
}

TEST(FileSetTest, AChangeNotCommittedLeavesTheFolderAsItWas) {
  TempFolder data;
  data.Write("DralGame.DAT", "old games");
  const auto before = FolderFiles(data);
  {
    console::FileSetChange change(data.path());
    change.Begin("dralgame.dat");
    change.Append("new games");
    change.Begin("DralGame.seq");
    change.Remove("DralGame.DAT");
  }
  EXPECT_EQ(FolderFiles(data), before);
  {
    console::FileSetChange change(data.path());
    change.Begin("dralgame.dat");
    change.Append("new games");
    change.Begin("DralGame.seq");
    change.Commit();
  }
  // The folder's spelling of a name is kept.
  const std::map<std::string, std::string> after = {{"DralGame.DAT", "new games"}, {"DralGame.seq", ""}};
  EXPECT_EQ(FolderFiles(data), after);
}

// A journal may name only the season's files: one that would remove or replace any other is
// kept aside and nothing of it done; one kept aside before stays as it is.
TEST(FileSetTest, AJournalNamingAnotherFileIsKeptAside) {
  TempFolder data;
  data.Write("Notes.txt", "mine");
  data.Write(".Notes.txt.tmp-Ab12Cd", "theirs");
  const std::vector<std::pair<std::string, std::string>> journals = {
      {"DRAL FILE SET 1\r\nD,Notes.txt\r\nEND\r\n", ".damaged"},
      {"DRAL FILE SET 1\r\nP,.Notes.txt.tmp-Ab12Cd,Notes.txt\r\nEND\r\n", ".damaged.2"}};
  for (const auto& [text, kept] : journals) {
    data.Write(console::kFileSetJournalName, text);
    EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::KeptAside);
    EXPECT_EQ(data.Read("Notes.txt"), "mine");
    EXPECT_EQ(data.Read(std::string(console::kFileSetJournalName) + kept), text);
  }
  EXPECT_EQ(data.Read(std::string(console::kFileSetJournalName) + ".damaged"), journals[0].first);
}

}  // namespace

// A journal kept aside never takes the place of one kept before (nor of a user's file of that
// name): it goes under the next free name, and the user is told which.
TEST(FileSetTest, AJournalKeptAsideNeverReplacesAFileAlreadyThere) {
  TempFolder data;
  const std::string damaged = std::string(console::kFileSetJournalName) + ".damaged";
  data.Write(damaged, "kept before");
  data.Write(damaged + ".2", "mine");
  data.Write(console::kFileSetJournalName, "DRAL FILE SET 1\r\n");
  std::string notice;
  EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames, &notice), FileSetOutcome::KeptAside);
  EXPECT_EQ(notice, "DralSeason.JNL could not be used and is kept as DralSeason.JNL.damaged.3");
  const std::map<std::string, std::string> after = {
      {damaged, "kept before"}, {damaged + ".2", "mine"}, {damaged + ".3", "DRAL FILE SET 1\r\n"}};
  EXPECT_EQ(FolderFiles(data), after);
}

// A journal longer than one of the files given can be is not read at all, however long it is,
// nor acted on however whole it looks: it is kept aside, so that the next start goes on.
TEST(FileSetTest, AJournalLongerThanOneCanBeIsKeptAsideUnread) {
  const std::vector<std::pair<std::string, std::function<void(const TempFolder&)>>> journals = {
      {"sparse, 1 TiB",
       [](const TempFolder& data) {
         data.Write(console::kFileSetJournalName, "DRAL FILE SET 1\r\n");
         std::filesystem::resize_file(data.File(console::kFileSetJournalName), std::uintmax_t{1} << 40);
       }},
      {"whole, of many removals",
       [](const TempFolder& data) {
         std::string text = "DRAL FILE SET 1\r\n";
         for (int i = 0; i < 2000; ++i) text += "D,DralGame.DAT\r\n";
         data.Write(console::kFileSetJournalName, text + "END\r\n");
       }},
  };
  for (const auto& [what, make] : journals) {
    TempFolder data;
    data.Write("DralGame.DAT", "games");
    make(data);
    std::string notice;
    EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames, &notice), FileSetOutcome::KeptAside) << what;
    EXPECT_EQ(notice, "DralSeason.JNL could not be used and is kept as DralSeason.JNL.damaged") << what;
    EXPECT_EQ(data.Read("DralGame.DAT"), "games") << what;
    EXPECT_FALSE(data.Exists(console::kFileSetJournalName)) << what;
    EXPECT_EQ(console::CompletePendingFileSet(data.path(), kNames), FileSetOutcome::None) << what;
  }
}

// chmod 444: a change neither replaces nor removes the file, whether the protection was there
// when the change began or put on before it was made; nothing else changes either.
TEST(FileSetTest, AWriteProtectedFileIsNeitherReplacedNorRemoved) {
  TempFolder data;
  data.Write("DralGame.DAT", "old games");
  data.Write("Catcher.Ran", "old catcher");
  const auto before = FolderFiles(data);
  // The file a staging folder would hold, adopted whole or not at all.
  const auto folderFiles = [&] {
    auto files = FolderFiles(data);
    files.erase("staged");
    return files;
  };
  const std::vector<std::pair<const char*, std::function<void(console::FileSetChange&)>>> changes = {
      {"replaced", [](console::FileSetChange& change) { change.Begin("catcher.ran"); }},
      {"removed", [](console::FileSetChange& change) { change.Remove("Catcher.Ran"); }},
      {"adopted", [&](console::FileSetChange& change) { change.Adopt("Catcher.Ran", data.File("staged")); }},
  };
  for (const bool before_change : {true, false}) {
    for (const auto& [what, make] : changes) {
      if (before_change) chmod(data.File("Catcher.Ran").c_str(), 0444);
      data.Write("staged", "new catcher");
      std::string refused;
      try {
        console::FileSetChange change(data.path());
        change.Begin("DralGame.DAT");
        change.Append("new games");
        make(change);
        if (!before_change) chmod(data.File("Catcher.Ran").c_str(), 0444);
        change.Commit();
      } catch (const console::BasicError& e) {
        EXPECT_EQ(e.number, console::kPermissionDenied) << what;
        refused = e.file;
      }
      EXPECT_EQ(refused, "Catcher.Ran") << what << (before_change ? " before" : " after");
      EXPECT_EQ(folderFiles(), before) << what;
      chmod(data.File("Catcher.Ran").c_str(), 0644);
    }
  }
}

// New files are made in a staging folder of the data folder's own and adopted from it; the folder
// goes with whatever is left in it. One a killed run left is removed by the next run, never one
// a run still holds nor a folder of another name.
TEST(FileSetTest, AStagingFolderGoesWithWhatItHoldsAndALeftoverOneWithTheNextRun) {
  TempFolder data;
  data.Write("Catcher.Ran", "old catcher");
  std::filesystem::create_directory(data.File(".dral-staging-Ab12Cd"));
  data.Write(".dral-staging-Ab12Cd/Catcher.Ran", "left by a killed run");
  std::filesystem::create_directory(data.File(".dral-staging-mine"));
  std::string path;
  {
    console::StagingFolder staging(data.path());
    path = staging.Path();
    staging.Begin("Catcher.Ran");
    staging.Append("new catcher");
    staging.SetModified({1000000000, 0});
    staging.Begin("Pitcher1.Ran");
    staging.Append("never adopted");
    console::RemoveLeftoverStagingFolders(data.path());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(data.File(".dral-staging-Ab12Cd")));
    console::FileSetChange change(data.path());
    change.Adopt("catcher.ran", staging.PathOf("Catcher.Ran"));
    change.Commit();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(data.File(".dral-staging-mine")));
  EXPECT_EQ(data.Read("Catcher.Ran"), "new catcher");
  struct stat st {};
  stat(data.File("Catcher.Ran").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(data.Names(), (std::vector<std::string>{".dral-staging-mine", "Catcher.Ran"}));
}
