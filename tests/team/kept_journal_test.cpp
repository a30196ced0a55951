// A journal the start cannot use is kept aside, never over a file already there, under a name
// the welcome panel gives; one far too long to be a journal is kept aside unread.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "team/team_fixture.h"

namespace {

using namespace team_test;

class KeptJournalTest : public TeamTest {
 protected:
  void Season() {
    WriteGames({Game("1", {{team::AtBats, "30"}})});
    WriteTotals(TotalsLine({1, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""));
  }
  // Row 20 of the welcome panel, the text centred.
  static Bytes WelcomeRow20(const Bytes& text) {
    return ScreenRow({{static_cast<int>(80 - text.size()) / 2 + 1, text}}, false);
  }
  static Bytes KeptAs(const std::string& name) {
    return "DralGame.JNL could not be used and is kept as " + name;
  }
};

TEST_F(KeptJournalTest, AJournalKeptAsideTakesTheFirstFreeNameAndTheWelcomeSaysWhich) {
  const struct {
    std::vector<std::string> there;
    std::string kept;
  } cases[] = {
      {{}, "DralGame.JNL.damaged"},
      {{"DralGame.JNL.damaged"}, "DralGame.JNL.damaged.2"},
      {{"DralGame.JNL.damaged", "DralGame.JNL.damaged.2"}, "DralGame.JNL.damaged.3"},
      {{"dralgame.jnl.damaged"}, "dralgame.jnl.damaged.2"},
  };
  for (const auto& c : cases) {
    Restart();
    for (const std::string& name : data.Names()) unlink(data.File(name).c_str());
    Season();
    const Bytes games = data.Read("DralGame.DAT");
    for (const std::string& name : c.there) data.Write(name, "kept before: " + name);
    data.Write("DralGame.JNL", "not a journal");
    EXPECT_FALSE(Run());
    EXPECT_EQ(ShownRow(0, 20), WelcomeRow20(KeptAs(c.kept))) << c.kept;
    for (const std::string& name : c.there) EXPECT_EQ(data.Read(name), "kept before: " + name) << c.kept;
    EXPECT_EQ(data.Read(c.kept), "not a journal");
    EXPECT_FALSE(data.Exists("DralGame.JNL"));
    EXPECT_EQ(data.Read("DralGame.DAT"), games);
  }
}

// A terabyte under the journal's name (a sparse file, as truncate makes it) is refused by its
// length alone: kept aside, the user told, and the next start goes on as if there were none.
TEST_F(KeptJournalTest, AJournalFarTooLongIsKeptAsideUnread) {
  Season();
  const Bytes games = data.Read("DralGame.DAT"), totals = data.Read("DralGame.seq");
  const off_t terabyte = off_t{1} << 40;
  data.Write("DralGame.JNL", "");
  if (truncate(data.File("DralGame.JNL").c_str(), terabyte) != 0) GTEST_SKIP() << "no sparse files here";
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 20), WelcomeRow20(KeptAs("DralGame.JNL.damaged")));
  EXPECT_EQ(ShownRow(0, 18), ScreenRow({{12, " 1 records in DralGame.DAT have been sorted and indexed"}}, false));
  struct stat st;
  ASSERT_EQ(stat(data.File("DralGame.JNL.damaged").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, terabyte);
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_EQ(data.Read("DralGame.DAT"), games);
  EXPECT_EQ(data.Read("DralGame.seq"), totals);

  Restart();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 20), "");
  EXPECT_NE(Row(2).find("T E A M  S T A T I S T I C S  M E N U"), Bytes::npos);
  EXPECT_TRUE(data.Exists("DralGame.JNL.damaged"));
  EXPECT_FALSE(data.Exists("DralGame.JNL.damaged.2"));
}

}  // namespace
