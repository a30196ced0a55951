// A write-protected data folder can be viewed: the program says it cannot change the files,
// browsing works, and a post is answered as write-protected.
#include <gtest/gtest.h>

#include "team/team_fixture.h"
#include "support/immutable_folder.h"

namespace {

using namespace team_test;
namespace keys = console::keys;

class ReadOnlyFolderTest : public TeamTest {
 protected:
  bool Protect(bool on) { return testing_support::MakeImmutable(data, on); }
  ~ReadOnlyFolderTest() override { Protect(false); }
};

TEST_F(ReadOnlyFolderTest, TheFilesCanBeViewedButNotChanged) {
  WriteGames({Game("1", {{team::OpponentName, "Owls"}}), Game("2")});
  WriteTotals(kZeroTotalsLine);
  const Bytes games = data.Read("DralGame.DAT");
  if (!Protect(true)) GTEST_SKIP() << "no immutable files here";
  Keys({"2", keys::kEsc, "1", "9"});
  for (int field = 0; field < team::kFormFieldCount; ++field) Keys({keys::kEnter});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 20),
            ScreenRow({{5, "DralGame.DAT can be read but not changed: the folder is write-protected"}},
                      false));
  EXPECT_GE(FirstShown("Opponent Name: Owls"), 0);
  EXPECT_NE(Screen().find("Disk is write-protected - change disk and"), Bytes::npos);
  Protect(false);
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
}

}  // namespace
