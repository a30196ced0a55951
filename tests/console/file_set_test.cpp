/*
 * Exercises changes that span several files and are carried by a journal, both when a crash leaves
 * one behind and when a change is built in memory order and committed or dropped. The recovery
 * tests write a journal and its temporaries by hand, call CompletePendingFileSet with the
 * permitted names, then compare the outcome and the folder's contents. In these journals a P line
 * pairs a temporary with the name it replaces, a D line names a file to remove, and END closes the
 * list.
 */
#include <gtest/gtest.h>

#include "console/file_lock.h"
#include "console/file_set.h"
#include "support/folder_files.h"
#include "support/headless_fixture.h"

namespace {

using console::FileSetOutcome;
using testing_support::FolderFiles;
using testing_support::TempFolder;

// The files a change of this folder may touch.
constexpr const char* kNames[] = {"DralGame.DAT", "DralGame.seq", "Catcher.Ran"};

// A change a crash stopped after its journal was in place: one file renamed already, one
// still to come, one to remove.
void LeaveHalfMadeChange(const TempFolder& data) {
  // The journal's first P line names a temporary that is not in the folder, because that rename is
  // already done. Finishing the change has to pass over it and keep "new games".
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
    // Catcher.Ran stands last in the journal, so one lock on it shows that nothing earlier is
    // applied before Busy is returned. The inner block releases the lock ahead of the next
    // attempt.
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
  // The P line is complete and its temporary exists; only the END line is lacking, and that alone
  // stops the replacement.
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
    // Begin with no Append after it still commits a file, an empty one.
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
  // Both journals end in END, so only the name Notes.txt, absent from kNames, can get them
  // refused. Their order matters: the first takes ".damaged", which pushes the second to
  // ".damaged.2".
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
