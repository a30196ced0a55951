// The user's copies beside the pitcher files survive everything; a names file the user made
// read-only is answered as write-protected and kept; two copies on the names screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "os/file_lock.h"
#include "pitcher_fixture.h"
#include "support/user_copies.h"

namespace {

using namespace pitcher;
using namespace pitcher_test;

class PitcherTrustTest : public PitcherTest {};

TEST_F(PitcherTrustTest, TheUsersCopiesSurviveAStartAPostAndAPrintAll) {
  WritePitcher(2, {Pitching("1", {{PitcherName, "Bo"}})});
  data.Write("DralPtch.seq", "\"Al\",\"Bo\",\"\",\"\",\"\",\"\"\r\n");
  std::vector<std::string> files = {"DralPtch.seq"};
  for (int p = 1; p <= kPitcherCount; ++p) files.push_back(PitcherFileName(p));
  const std::vector<std::string> copies = testing_support::UserCopiesOf(files);
  testing_support::WriteUserCopies(data, copies);
  data.Write(testing_support::LeftoverTemporaryOf("Pitcher1.Ran"), "half");
  data.Write(testing_support::LeftoverTemporaryOf("DralPtch.seq"), "half");
  Select("2");
  AddGame({"2", "1", "5", "", "", "", "", "", ""});
  Keys({"5", keys::kEnter, kPause, kPause, "z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ReadPitcher(2).size(), 2u * kPitcherRecordLength);
  EXPECT_EQ(testing_support::MissingUserCopies(data, copies), std::vector<std::string>{});
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("Pitcher1.Ran")));
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("DralPtch.seq")));
}

// A names file the user made read-only, in a folder that could take a new file in its place.
TEST_F(PitcherTrustTest, AReadOnlyNamesFileIsWriteProtectedAndKept) {
  const Bytes names = "\"Al\",\"Bo\",\"\",\"\",\"\",\"\"\r\n";
  data.Write("DralPtch.seq", names);
  ASSERT_EQ(chmod(data.File("DralPtch.seq").c_str(), 0444), 0);
  EnterNames({"Cy", "Di", "", "", "", ""});
  EXPECT_FALSE(Run());
  EXPECT_NE(Screen().find("Disk is write-protected - change disk and"), Bytes::npos);
  EXPECT_EQ(data.Read("DralPtch.seq"), names);
  struct stat st;
  ASSERT_EQ(stat(data.File("DralPtch.seq").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// Another copy of the program is on the names screen: this one is told so and writes nothing.
TEST_F(PitcherTrustTest, TheNamesAreHeldByOneCopyAtATime) {
  const Bytes names = "\"Al\",\"Bo\",\"\",\"\",\"\",\"\"\r\n";
  data.Write("DralPtch.seq", names);
  std::optional<console::FileLock> other;
  ASSERT_EQ(console::FileLock::TryTake(data.path(), "DralPtch.seq", other), console::FileLock::Outcome::Taken);
  Keys({"1", "1", "z"});
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown("DralPtch.seq is in use by another copy of the program"), 0);
  EXPECT_NE(Row(2).find("P I T C H I N G   S T A T S   M E N U"), Bytes::npos);
  EXPECT_EQ(data.Read("DralPtch.seq"), names);
}

}  // namespace
