#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/errors.h"
#include "os/file_lock.h"
#include "os/files.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;

class FilesTest : public testing_support::HeadlessTest {
 protected:
  int ErrorOf(const std::function<void()>& op) {
    try {
      op();
    } catch (const console::BasicError& e) {
      return e.number;
    }
    return 0;
  }
};

TEST_F(FilesTest, AnExistingFileIsFoundInAnyLetterCase) {
  data.Write("dralgame.seq", "old");
  con->OpenTextFile("DralGame.seq", 6, console::TextMode::Input);
  EXPECT_EQ(con->files().Input(6).data, "old");
  con->CloseChannel(6);
  con->OpenTextFile("DRALGAME.SEQ", 6, console::TextMode::Output);
  con->files().Output(6).WriteText("new", true);
  con->CloseChannel(6);
  EXPECT_EQ(data.Read("dralgame.seq"), "new\r\n");
  EXPECT_FALSE(data.Exists("DRALGAME.SEQ"));
}

// A typed name is code page 437 text; the folder spells its names in UTF-8.
TEST_F(FilesTest, ATypedNameBeyondAsciiFindsItsUtf8Spelling) {
  data.Write("\xC3\xA9t\xC3\xA9.txt", "summer");  // "été.txt"
  EXPECT_TRUE(con->FileExists("\x82t\x82.txt"));
  EXPECT_TRUE(con->FileExists("\x82T\x82.TXT"));
  con->DeleteFile("\x82t\x82.txt");
  EXPECT_FALSE(data.Exists("\xC3\xA9t\xC3\xA9.txt"));
}

TEST_F(FilesTest, AReplacedRecordFileIsReadThroughTheSameChannel) {
  data.Write("R.DAT", "aaabbb");
  con->OpenRecordFile("R.DAT", 2, 3);
  con->ReplaceRecordFile(2, "cccdddeee");
  Bytes record;
  con->ReadRecord(2, 3, record);
  EXPECT_EQ(record, "eee");
  con->WriteRecord(2, 4, "fff");
  con->CloseAll();
  EXPECT_EQ(data.Read("R.DAT"), "cccdddeeefff");
}

TEST_F(FilesTest, ANewFileGetsTheNameAsTheProgramSpellsIt) {
  con->OpenRecordFile("DralGame.DAT", 1, 130);
  con->CloseAll();
  EXPECT_TRUE(data.Exists("DralGame.DAT"));
}

TEST_F(FilesTest, NamesThatCouldLeaveTheFolderAreNotThere) {
  testing_support::TempFolder outside;
  outside.Write("victim", "keep");
  const std::string escape = "../" + outside.path().substr(outside.path().rfind('/') + 1) + "/victim";
  for (const std::string& name : {escape, outside.File("victim"), std::string("."), std::string(".."), std::string("")}) {
    EXPECT_EQ(ErrorOf([&] { con->DeleteFile(name); }), console::kFileNotFound) << name;
    EXPECT_EQ(ErrorOf([&] { con->OpenTextFile(name, 6, console::TextMode::Input); }), console::kFileNotFound) << name;
  }
  EXPECT_EQ(outside.Read("victim"), "keep");
}

TEST_F(FilesTest, RecordsAreWholeAndThePartialTailIsOverwritten) {
  data.Write("R.DAT", Bytes("aaaa") + Bytes("bb"));
  con->OpenRecordFile("R.DAT", 1, 4);
  EXPECT_EQ(con->FileLength(1) / 4, 1);
  Bytes buffer;
  con->ReadRecord(1, 2, buffer);
  EXPECT_EQ(buffer, Bytes("bb\0\0", 4));  // bytes past the end read as zero bytes
  con->WriteRecord(1, 2, "cccc");
  con->WriteRecord(1, 1, "dddd");
  EXPECT_EQ(data.Read("R.DAT"), "ddddcccc");
  EXPECT_EQ(con->ReadAllRecords(1), "ddddcccc");
}

TEST_F(FilesTest, ChannelsThatAreNotOpenAreBadFileNumbers) {
  Bytes buffer;
  EXPECT_EQ(ErrorOf([&] { con->ReadRecord(3, 1, buffer); }), console::kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { con->FileLength(3); }), console::kBadFileNumber);
  con->OpenRecordFile("R.DAT", 3, 4);
  EXPECT_EQ(ErrorOf([&] { con->OpenRecordFile("S.DAT", 3, 4); }), console::kBadFileNumber);
}

TEST_F(FilesTest, MissingFilesAreFileNotFound) {
  EXPECT_EQ(ErrorOf([&] { con->OpenTextFile("none.seq", 6, console::TextMode::Input); }), console::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { con->DeleteFile("none"); }), console::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { con->RenameFile("none", "other"); }), console::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { con->TransferTo("DralNone"); }), console::kFileNotFound);
}

TEST_F(FilesTest, ACopyIsAFileOfItsOwn) {
  data.Write("DralGame.DAT", "old");
  con->CopyFile("DralGame.DAT", "DralGame.BAK");
  EXPECT_FALSE(con->SameFile("DralGame.DAT", "DralGame.BAK"));
  data.Write("DralGame.DAT", "new");
  EXPECT_EQ(data.Read("DralGame.BAK"), "old");
  EXPECT_TRUE(con->SameFile("DralGame.DAT", "dralgame.dat"));
}

TEST_F(FilesTest, AnExchangeSwapsTheNamesInOneStep) {
  data.Write("DralGame.DAT", "old");
  data.Write("DraFILT.DAT", "new");
  if (!con->ExchangeFiles("DraFILT.DAT", "DralGame.DAT")) GTEST_SKIP() << "no exchange here";
  EXPECT_EQ(data.Read("DralGame.DAT"), "new");
  EXPECT_EQ(data.Read("DraFILT.DAT"), "old");
}

// A copy kept aside never lands on a file already there: the user's, or one kept before.
TEST_F(FilesTest, AFileKeptAsideTakesTheFirstFreeName) {
  data.Write("DralGame.JNL", "third");
  data.Write("DralGame.JNL.damaged", "the user's");
  data.Write("DralGame.JNL.damaged.2", "kept before");
  const std::string folder = data.path() + "/";
  EXPECT_EQ(console::FreeName(folder + "Other"), folder + "Other");
  EXPECT_EQ(console::RenameToFreeName(folder + "DralGame.JNL", folder + "DralGame.JNL.damaged"),
            folder + "DralGame.JNL.damaged.3");
  EXPECT_EQ(data.Read("DralGame.JNL.damaged"), "the user's");
  EXPECT_EQ(data.Read("DralGame.JNL.damaged.2"), "kept before");
  EXPECT_EQ(data.Read("DralGame.JNL.damaged.3"), "third");
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
}

// A killed writer leaves its temporary beside the file; the next run that holds the file
// removes it, and only names of exactly that form: a user's copies stay.
TEST_F(FilesTest, OnlyTheTemporariesOfAHeldFileGo) {
  const std::vector<std::string> kept = {
      "DralGame.DAT.backup", "DralGame.DAT.a1B2c3", "DralGame.DAT.old", "DralGame.seq.season",
      ".DralGame.DAT.tmp-a1B2c",  ".DralGame.DAT.tmp-a1B2c3d", ".DralGame.DAT.TMP-a1B2c3",
      "DralGame.DAT.tmp-a1B2c3",  ".DralGame.DAT.tmp-a1B2-3", ".Other.DAT.tmp-a1B2c3",
      ".DralGame.DAT.before-repair", ".dralgame.dat.tmp-ZZ0000", ".DRALGAME.DAT.tmp-ABCDEF",
      ".DralGame.dat.tmp-a1B2c3", ".DralGame.DAT.before-REPAIR.tmp-q1W2e3"};
  for (const std::string& name : kept) data.Write(name, "kept");
  const std::vector<std::string> leftovers = {".DralGame.DAT.tmp-a1B2c3", ".DralGame.DAT.tmp-ZZ0000",
                                              ".DralGame.DAT.before-repair.tmp-q1W2e3"};
  for (const std::string& name : leftovers) data.Write(name, "half");
  data.Write(".DralGame.seq.tmp-Zz9999", "half");  // another file's: stays until that one is held
  data.Write("DralGame.DAT", "");
  con->OpenRecordFile("DralGame.DAT", 1, 130);
  for (const std::string& name : leftovers) EXPECT_FALSE(data.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(data.Read(name), "kept") << name;
  EXPECT_TRUE(data.Exists(".DralGame.seq.tmp-Zz9999"));
  con->OpenTextFile("DralGame.seq", 6, console::TextMode::Output);
  EXPECT_FALSE(data.Exists(".DralGame.seq.tmp-Zz9999"));
  con->CloseAll();
  for (const std::string& name : kept) EXPECT_EQ(data.Read(name), "kept") << name;
}

// The folder may spell a data file in any letter case; the temporaries written for it then
// carry the folder's spelling, and only those go.
TEST_F(FilesTest, TheTemporariesGoByTheFoldersSpellingOfTheFile) {
  data.Write("catcher.ran", "");
  data.Write(".catcher.ran.tmp-a1B2c3", "half");
  for (const char* near : {".Catcher.Ran.tmp-a1B2c3", ".CATCHER.RAN.tmp-a1B2c3"}) data.Write(near, "kept");
  con->OpenRecordFile("Catcher.Ran", 2, 112);
  con->CloseAll();
  EXPECT_EQ(data.Names(), (std::vector<std::string>{".CATCHER.RAN.tmp-a1B2c3", ".Catcher.Ran.tmp-a1B2c3", "catcher.ran"}));
}

TEST_F(FilesTest, AReplaceLeavesNoTemporaryBehind) {
  data.Write("DralGame.seq", "old");
  console::ReplaceFileAtomically(data.File("DralGame.seq"), "new");
  EXPECT_EQ(data.Read("DralGame.seq"), "new");
  EXPECT_EQ(data.Names(), std::vector<std::string>{"DralGame.seq"});
}

// A name held by something that is not a regular file is refused, naming it, before anything
// is read or written through it (a FIFO would hang the program; a folder or device is no file).
TEST_F(FilesTest, WhatIsNotARegularFileIsRefusedByName) {
  ASSERT_EQ(mkfifo(data.File("DralGame.JNL").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(data.File("DralGame.DAT").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(data.File("DralGame.seq").c_str(), 0644), 0);
  const auto refusal = [&](const std::function<void()>& op) -> std::pair<int, std::string> {
    try {
      op();
    } catch (const console::BasicError& e) {
      return {e.number, e.file};
    }
    return {0, ""};
  };
  using Refusal = std::pair<int, std::string>;
  EXPECT_EQ(refusal([&] { con->OpenTextFile("DralGame.JNL", 9, console::TextMode::Input); }),
            (Refusal{console::kNotRegularFile, "DralGame.JNL"}));
  EXPECT_EQ(refusal([&] { con->OpenRecordFile("DralGame.DAT", 1, 130); }),
            (Refusal{console::kNotRegularFile, "DralGame.DAT"}));
  EXPECT_EQ(refusal([&] { con->OpenTextFile("DralGame.seq", 6, console::TextMode::Output); }),
            (Refusal{console::kNotRegularFile, "DralGame.seq"}));
  EXPECT_EQ(refusal([&] { console::ReplaceFileAtomically(data.File("DralGame.seq"), "x"); }),
            (Refusal{console::kNotRegularFile, "DralGame.seq"}));
  struct stat st;
  ASSERT_EQ(lstat(data.File("DralGame.seq").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The lock file's name is never followed: a link there could make the program create a file
// anywhere the user may write.
TEST_F(FilesTest, ALockFileThatIsALinkIsRefusedAndNothingIsCreated) {
  testing_support::TempFolder outside;
  ASSERT_EQ(symlink(outside.File("made").c_str(), data.File(".dral-locks").c_str()), 0);
  try {
    con->OpenRecordFile("DralGame.DAT", 1, 130);
    ADD_FAILURE() << "opened";
  } catch (const console::BasicError& e) {
    EXPECT_EQ(e.number, console::kNotRegularFile);
    EXPECT_EQ(e.file, ".dral-locks");
  }
  EXPECT_FALSE(outside.Exists("made"));
  EXPECT_FALSE(data.Exists("DralGame.DAT"));
}

// Every lock of the folder is a byte of one hidden file; none stands beside the data files.
TEST_F(FilesTest, LocksLiveInOneHiddenFile) {
  std::optional<console::FileLock> game, again, catcher;
  using Outcome = console::FileLock::Outcome;
  EXPECT_EQ(console::FileLock::TryTake(data.path(), "DralGame.DAT", game), Outcome::Taken);
  EXPECT_EQ(console::FileLock::TryTake(data.path(), "DRALGAME.DAT", again), Outcome::HeldElsewhere);
  EXPECT_EQ(console::FileLock::TryTake(data.path(), "Catcher.Ran", catcher), Outcome::Taken);
  game.reset();
  EXPECT_EQ(console::FileLock::TryTake(data.path(), "DralGame.DAT", again), Outcome::Taken);
  EXPECT_EQ(data.Names(), std::vector<std::string>{});
  EXPECT_TRUE(data.Exists(".dral-locks"));
}

// An earlier version's "<file>.lock": held by a run of it, the file is in use; left empty and
// unheld, it is removed. A user's file of that name with something in it stays.
TEST_F(FilesTest, AnEarlierVersionsLockFileIsHonouredThenRemoved) {
  data.Write("DralGame.DAT.lock", "");
  data.Write("Catcher.Ran.lock", "my notes");
  const int fd = open(data.File("DralGame.DAT.lock").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  EXPECT_EQ(ErrorOf([&] { con->OpenRecordFile("DralGame.DAT", 1, 130); }), console::kFileInUse);
  close(fd);
  con->OpenRecordFile("DralGame.DAT", 1, 130);
  con->OpenRecordFile("Catcher.Ran", 2, 112);
  EXPECT_FALSE(data.Exists("DralGame.DAT.lock"));
  EXPECT_EQ(data.Read("Catcher.Ran.lock"), "my notes");
}

// A data file may be a link to a file of the folder (that file is then read and written, the
// link kept), never to one outside it.
TEST_F(FilesTest, ALinkIsFollowedOnlyInsideTheFolder) {
  data.Write("Season2.seq", "old");
  ASSERT_EQ(symlink("Season2.seq", data.File("DralGame.seq").c_str()), 0);
  con->OpenTextFile("DralGame.seq", 6, console::TextMode::Output);
  con->files().Output(6).WriteText("new");
  con->CloseChannel(6);
  EXPECT_EQ(data.Read("Season2.seq"), "new");
  struct stat st;
  ASSERT_EQ(lstat(data.File("DralGame.seq").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));

  testing_support::TempFolder outside;
  outside.Write("Catcher.Ran", "theirs");
  ASSERT_EQ(symlink(outside.File("Catcher.Ran").c_str(), data.File("Catcher.Ran").c_str()), 0);
  EXPECT_EQ(ErrorOf([&] { con->OpenRecordFile("Catcher.Ran", 2, 112); }), console::kLinkOutsideFolder);
  EXPECT_EQ(outside.Read("Catcher.Ran"), "theirs");
}

// A file the user has made read-only is answered as write-protected and never replaced, even
// where the folder could take a new file in its place (and even for the superuser).
TEST_F(FilesTest, AReadOnlyFileIsWriteProtectedAndKept) {
  data.Write("DralPtch.seq", "\"Al\",\"Bo\"\r\n");
  data.Write("Pitcher1.Ran", "aaaa");
  ASSERT_EQ(chmod(data.File("DralPtch.seq").c_str(), 0444), 0);
  ASSERT_EQ(chmod(data.File("Pitcher1.Ran").c_str(), 0444), 0);
  con->OpenTextFile("DralPtch.seq", 7, console::TextMode::Output);
  con->files().Output(7).WriteText("new");
  EXPECT_EQ(ErrorOf([&] { con->CloseChannel(7); }), console::kPermissionDenied);
  con->OpenRecordFile("Pitcher1.Ran", 1, 4);
  EXPECT_TRUE(con->files().IsReadOnly(1));
  EXPECT_EQ(ErrorOf([&] { con->WriteRecord(1, 2, "bbbb"); }), console::kPermissionDenied);
  EXPECT_EQ(ErrorOf([&] { con->ReplaceRecordFile(1, "cccc"); }), console::kPermissionDenied);
  struct stat st;
  ASSERT_EQ(stat(data.File("DralPtch.seq").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_EQ(data.Read("DralPtch.seq"), "\"Al\",\"Bo\"\r\n");
  EXPECT_EQ(data.Read("Pitcher1.Ran"), "aaaa");

  // Made writable again: the very next write goes through, on the same channels.
  ASSERT_EQ(chmod(data.File("Pitcher1.Ran").c_str(), 0644), 0);
  ASSERT_EQ(chmod(data.File("DralPtch.seq").c_str(), 0644), 0);
  con->WriteRecord(1, 2, "bbbb");
  EXPECT_FALSE(con->files().IsReadOnly(1));
  con->CloseAll();
  EXPECT_EQ(data.Read("Pitcher1.Ran"), "aaaabbbb");
  EXPECT_EQ(data.Read("DralPtch.seq"), "new");
}

// Made read-only while it is open for writing: each way of writing it asks at the moment it
// writes, and is answered as write-protected until the protection is off again.
TEST_F(FilesTest, AFileMadeReadOnlyWhileOpenIsWriteProtectedAtEveryWrite) {
  data.Write("Pitcher1.Ran", "aaaa");
  con->OpenRecordFile("Pitcher1.Ran", 1, 4);
  ASSERT_FALSE(con->files().IsReadOnly(1));
  struct stat before;
  ASSERT_EQ(stat(data.File("Pitcher1.Ran").c_str(), &before), 0);
  ASSERT_EQ(chmod(data.File("Pitcher1.Ran").c_str(), 0444), 0);
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"WriteRecord", [&] { con->WriteRecord(1, 2, "bbbb"); }},
      {"WriteRecords", [&] { con->WriteRecords(1, 2, "bbbbcccc"); }},
      {"EnsureWritable", [&] { con->EnsureWritable(1); }},
      {"ReplaceRecordFile", [&] { con->ReplaceRecordFile(1, "cccc"); }},
  };
  for (const auto& [what, write] : writes) EXPECT_EQ(ErrorOf(write), console::kPermissionDenied) << what;
  struct stat after;
  ASSERT_EQ(stat(data.File("Pitcher1.Ran").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0444u);
  EXPECT_EQ(data.Read("Pitcher1.Ran"), "aaaa");

  ASSERT_EQ(chmod(data.File("Pitcher1.Ran").c_str(), 0644), 0);
  con->WriteRecord(1, 2, "bbbb");
  EXPECT_EQ(data.Read("Pitcher1.Ran"), "aaaabbbb");
}

TEST(ErrorFromErrno, OperatingSystemFailuresBecomeTheProgramsNumbers) {
  const struct {
    int err;
    int number;
  } cases[] = {{ENOENT, 53}, {ENOSPC, 61}, {EDQUOT, 61}, {EROFS, 70}, {EACCES, 70},
               {EPERM, 70},  {EIO, 72},    {ENOMEDIUM, 71}, {EBADF, 52}};
  for (const auto& c : cases) EXPECT_EQ(console::ErrorFromErrno(c.err), c.number) << c.err;
  EXPECT_STREQ(console::ErrorText(53), "File not found");
  EXPECT_STREQ(console::ErrorText(62), "Input past end of file");
}

}  // namespace
