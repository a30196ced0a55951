// The user's files and the program's own: copies named by the user survive everything; a
// write-protected folder recovers once it is fixed; a post the user was told failed never
// appears later; files that are not what they seem are refused by name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "season/journal.h"
#include "support/user_copies.h"
#include "team/team_fixture.h"
#include "support/immutable_folder.h"

namespace {

using namespace team_test;
using kit::JournalWrite;
namespace keys = console::keys;

class TeamTrustTest : public TeamTest {
 protected:
  void Post(const Bytes& number, const Bytes& atBats = "") {
    Keys({"1"});
    Fields({number, "", "", "", "", "", atBats});
    Skip(team::kFormFieldCount - 7);
    Keys({"Y"});
  }
  void Season() {
    WriteGames({Game("1", {{team::AtBats, "30"}, {team::Hits, "9"}})});
    WriteTotals(TotalsLine({1, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  }
  bool Protect(bool on) { return testing_support::MakeImmutable(data, on); }
  ~TeamTrustTest() override { Protect(false); }
};

TEST_F(TeamTrustTest, TheUsersCopiesSurviveAStartAPostAndAPrintAll) {
  Season();
  const std::vector<std::string> copies =
      testing_support::UserCopiesOf({"DralGame.DAT", "DralGame.seq", "DralGame.JNL", "DralGame.BAK"});
  testing_support::WriteUserCopies(data, copies);
  data.Write(testing_support::LeftoverTemporaryOf("DralGame.DAT"), "half");
  data.Write(testing_support::LeftoverTemporaryOf("DralGame.seq"), "half");
  Post("2");
  Keys({"3", keys::kEnter, "z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT").size(), 2u * team::kGameRecordLength);
  EXPECT_EQ(testing_support::MissingUserCopies(data, copies), std::vector<std::string>{});
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("DralGame.DAT")));
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("DralGame.seq")));
}

// Started on a write-protected folder, the program opens its files for reading; once the user
// has taken the protection off, the post's retry stores the game once, with its totals.
TEST_F(TeamTrustTest, AWriteProtectedFolderTakesThePostOnceItIsFixed) {
  // The post as it goes in a writable folder.
  Season();
  Post("2", "4");
  EXPECT_FALSE(Run());
  const Bytes games = data.Read("DralGame.DAT"), totals = data.Read("DralGame.seq");
  ASSERT_EQ(games.size(), 2u * team::kGameRecordLength);

  Restart();
  Season();
  if (!Protect(true)) GTEST_SKIP() << "no immutable files here";
  Post("2", "4");
  Keys({"z"});  // the write-protected message, met once more
  Then([&] { Protect(false); });
  Keys({"z"});
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown("Disk is write-protected - change disk and"), 0);
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_NE(Row(4).find("There are 2 records in the DralGame.DAT file"), Bytes::npos);
}

// The program ended while the user was being told the post was refused: the next start has
// no post to complete, so a game typed again is not stored twice.
TEST_F(TeamTrustTest, APostReportedAsRefusedIsNotCompletedLater) {
  Season();
  const Bytes games = data.Read("DralGame.DAT"), totals = data.Read("DralGame.seq");
  Post("2");
  con->InjectFault(console::Operation::WriteRecord, console::kPermissionDenied);
  EXPECT_FALSE(Run());  // ended at the message
  EXPECT_EQ(ShownRow(KeysTyped(), 22), MessageRow("Disk is write-protected - change disk and"));
  Restart();
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_EQ(FirstShown("has been stored"), -1);
}

TEST_F(TeamTrustTest, AFifoJournalIsRefusedByNameAndNothingIsWritten) {
  ASSERT_EQ(mkfifo(data.File("DralGame.JNL").c_str(), 0644), 0);
  EXPECT_TRUE(Run());  // the program ends after the message
  EXPECT_EQ(ShownRow(0, 22), MessageRow("DralGame.JNL is not a regular file"));
  EXPECT_EQ(data.Names(), std::vector<std::string>{"DralGame.JNL"});
}

TEST_F(TeamTrustTest, AGameFileThatIsNoFileLeavesTheTotalsAlone) {
  WriteTotals(TotalsLine({5, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, ""));
  const Bytes totals = data.Read("DralGame.seq");
  ASSERT_EQ(mkfifo(data.File("DralGame.DAT").c_str(), 0644), 0);
  EXPECT_TRUE(Run());
  EXPECT_EQ(ShownRow(0, 22), MessageRow("DralGame.DAT is not a regular file"));
  EXPECT_EQ(data.Read("DralGame.seq"), totals);
}

// A journal may name only the game file and the totals; one naming any other file is kept
// aside, the user told, and nothing of it written.
TEST_F(TeamTrustTest, AJournalNamingAnotherFileIsKeptAside) {
  Season();
  const Bytes games = data.Read("DralGame.DAT");
  data.Write("Notes.txt", "mine");
  const Bytes journal = kit::JournalText({{JournalWrite::Kind::WholeFile, "Notes.txt", 0, "overwritten"}});
  data.Write("DralGame.JNL", journal);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 20),
            ScreenRow({{8, "DralGame.JNL could not be used and is kept as DralGame.JNL.damaged"}}, false));
  EXPECT_EQ(data.Read("Notes.txt"), "mine");
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_EQ(data.Read("DralGame.JNL.damaged"), journal);
}

TEST_F(TeamTrustTest, AJournalThatIsNotWholeIsKeptAsideNotDeleted) {
  Season();
  data.Write("DralGame.JNL", "my notes, not a journal");
  Post("2");
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.JNL.damaged"), "my notes, not a journal");
  EXPECT_EQ(data.Read("DralGame.DAT").size(), 2u * team::kGameRecordLength);
}

// A game file the user made read-only (in a writable folder) is not replaced by a purge: the
// purge is answered as write-protected, and goes through once the protection is off.
TEST_F(TeamTrustTest, APurgeLeavesAReadOnlyGameFileAlone) {
  WriteGames({Game("1"), Game("2", {}, '*')});
  WriteTotals(kZeroTotalsLine);
  const Bytes games = data.Read("DralGame.DAT");
  ASSERT_EQ(chmod(data.File("DralGame.DAT").c_str(), 0444), 0);
  Keys({"5", keys::kEnter, "z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(KeysTyped(), 22), MessageRow("Disk is write-protected - change disk and"));
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_FALSE(data.Exists("DralGame.BAK"));
  EXPECT_FALSE(data.Exists("DraFILT.DAT"));

  Restart();
  Keys({"5", keys::kEnter});
  Then([&] { chmod(data.File("DralGame.DAT").c_str(), 0644); });
  Keys({"z", "z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({Game("1")}));
  EXPECT_EQ(data.Read("DralGame.BAK"), games);
}

}  // namespace
