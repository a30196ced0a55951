#include <gtest/gtest.h>

#include <cerrno>

#include "console/errors.h"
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

// A killed writer leaves its temporary beside the file; the next run that holds the file
// removes it.
TEST_F(FilesTest, LeftoverTemporariesGoWhenTheFileIsHeldAgain) {
  data.Write("DralGame.DAT", "");
  data.Write("DralGame.DAT.a1B2c3", "half");
  data.Write("DralGame.seq.Zz9999", "half");
  data.Write("DralGame.DAT.old", "kept");
  data.Write("Other.DAT.a1B2c3", "kept");
  con->OpenRecordFile("DralGame.DAT", 1, 130);
  EXPECT_FALSE(data.Exists("DralGame.DAT.a1B2c3"));
  EXPECT_TRUE(data.Exists("DralGame.seq.Zz9999"));  // not the file held
  EXPECT_TRUE(data.Exists("DralGame.DAT.old"));
  EXPECT_TRUE(data.Exists("Other.DAT.a1B2c3"));
  con->OpenTextFile("DralGame.seq", 6, console::TextMode::Output);
  EXPECT_FALSE(data.Exists("DralGame.seq.Zz9999"));
  con->CloseAll();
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
