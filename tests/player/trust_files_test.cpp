// The user's copies beside the position files survive everything; a write-protected folder
// takes the game once the user has fixed it.
#include <gtest/gtest.h>

#include "player_fixture.h"
#include "support/immutable_folder.h"
#include "support/user_copies.h"

namespace {

using namespace player;
using namespace player_test;

class PlayerTrustTest : public PlayerTest {
 protected:
  // Starts from the menu with a position already chosen. The game number and name are one group of
  // answers, the ten figures the next, and "Y" confirms the posting.
  void Post(const Bytes& game) {
    Keys({"2"});
    Fields({game, "Al"});
    Fields({"4", "1", "", "", "", "", "", "", "", ""});
    Keys({"Y"});
  }
  bool Protect(bool on) { return testing_support::MakeImmutable(data, on); }
  // Runs before the base class lets go of the data folder, so a test that stops early does not
  // leave it immutable and impossible to remove.
  ~PlayerTrustTest() override { Protect(false); }
};

TEST_F(PlayerTrustTest, TheUsersCopiesSurviveAStartAPostAndAPrintAll) {
  WritePosition(2, {Player("1", {{PlayerName, "Al"}})});
  std::vector<std::string> files;
  for (int p = 1; p <= kPositionCount; ++p) files.push_back(FileOf(p));
  const std::vector<std::string> copies = testing_support::UserCopiesOf(files);
  testing_support::WriteUserCopies(data, copies);
  data.Write(testing_support::LeftoverTemporaryOf("Catcher.Ran"), "half");
  // Neither choosing nor posting opens position 12; the print-all pass does.
  data.Write(testing_support::LeftoverTemporaryOf("Utility3.Ran"), "half");
  Select(2);
  Post("2");
  Keys({"4", keys::kEnter});
  // One quiet answer for each record printed: the one written above and the one posted.
  Quiet(2);
  Keys({"z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ReadPosition(2).size(), 2u * kPlayerRecordLength);
  EXPECT_EQ(testing_support::MissingUserCopies(data, copies), std::vector<std::string>{});
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("Catcher.Ran")));
  EXPECT_FALSE(data.Exists(testing_support::LeftoverTemporaryOf("Utility3.Ran")));
}

TEST_F(PlayerTrustTest, AWriteProtectedFolderTakesTheGameOnceItIsFixed) {
  WritePosition(2, {Player("1", {{PlayerName, "Al"}})});
  Select(2);
  Post("2");
  EXPECT_FALSE(Run());
  // This unhindered posting gives the bytes that the second run must end with.
  const Bytes stored = ReadPosition(2);
  ASSERT_EQ(stored.size(), 2u * kPlayerRecordLength);

  Restart();
  WritePosition(2, {Player("1", {{PlayerName, "Al"}})});
  // Comes after WritePosition, which could not write into a protected folder.
  if (!Protect(true)) GTEST_SKIP() << "no immutable files here";
  Select(2);
  Post("2");
  Keys({"z"});  // the write-protected message, met once more
  // Runs when the script gets this far, between two retries. A direct call here would lift the
  // protection before Run had started.
  Then([&] { Protect(false); });
  Keys({"z"});
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown("Disk is write-protected - change disk and"), 0);
  EXPECT_EQ(ReadPosition(2), stored);
}

}  // namespace
