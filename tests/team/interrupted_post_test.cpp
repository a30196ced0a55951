// A post a crash cut short, at each point it can be cut: the start-up completes it from the
// journal, so that the game is stored whole and counted in the totals.
#include <gtest/gtest.h>
#include <unistd.h>

#include "season/journal.h"
#include "team/team_fixture.h"

namespace {

using namespace team_test;
using kit::JournalWrite;
using team::GameRecord;
using namespace team;

class InterruptedPostTest : public TeamTest {};

TEST_F(InterruptedPostTest, TheJournalCompletesThePostAtStartUp) {
  const GameRecord first = Game("1", {{AtBats, "30"}, {Hits, "9"}});
  const GameRecord second = Game("2", {{AtBats, "20"}, {Hits, "6"}});
  const Bytes before = TotalsLine({1, 0, 30, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, "");
  const Bytes after = TotalsLine({2, 0, 50, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0}, "");
  const Bytes journal = kit::JournalText(
      {{JournalWrite::Kind::Record, "DralGame.DAT", 2, second.bytes},
       {JournalWrite::Kind::WholeFile, "DralGame.seq", 0, Repeat(after, 18)}});
  const struct {
    const char* cut;
    Bytes games, totals;
  } cases[] = {
      {"before the record", GameFile({first}), Repeat(before, 18)},
      {"inside the record", GameFile({first}) + second.bytes.substr(0, 50), Repeat(before, 18)},
      {"before the totals", GameFile({first, second}), Repeat(before, 18)},
      {"before the journal was deleted", GameFile({first, second}), Repeat(after, 18)},
  };
  for (const auto& c : cases) {
    Restart();
    data.Write("DralGame.DAT", c.games);
    data.Write("DralGame.seq", c.totals);
    data.Write("DralGame.JNL", journal);
    EXPECT_FALSE(Run()) << c.cut;
    EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({first, second})) << c.cut;
    EXPECT_EQ(data.Read("DralGame.seq"), Repeat(after, 18)) << c.cut;
    EXPECT_FALSE(data.Exists("DralGame.JNL")) << c.cut;
    EXPECT_EQ(ShownRow(0, 20),
              ScreenRow({{10, "The game being posted when the program stopped has been stored"}}, false))
        << c.cut;
    EXPECT_NE(Screen().find("There are 2 records in the DralGame.DAT file"), Bytes::npos) << c.cut;
  }
}

// Games appended together (as an import of a spreadsheet appends them) are completed together:
// each record may lie one past the ones before it in the journal.
TEST_F(InterruptedPostTest, AJournalOfSeveralGamesCompletesThemAll) {
  const GameRecord first = Game("1"), second = Game("2", {{AtBats, "20"}}), third = Game("3", {{AtBats, "10"}});
  const Bytes after = TotalsLine({3, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "");
  data.Write("DralGame.DAT", GameFile({first}));
  data.Write("DralGame.seq", Repeat(TotalsLine({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""), 18));
  data.Write("DralGame.JNL", kit::JournalText({{JournalWrite::Kind::Record, "DralGame.DAT", 2, second.bytes},
                                               {JournalWrite::Kind::Record, "DralGame.DAT", 3, third.bytes},
                                               {JournalWrite::Kind::WholeFile, "DralGame.seq", 0, Repeat(after, 18)}}));
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({first, second, third}));
  EXPECT_EQ(data.Read("DralGame.seq"), Repeat(after, 18));
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
  EXPECT_FALSE(data.Exists("DralGame.JNL.damaged"));
}

TEST_F(InterruptedPostTest, APostLeavesNoJournal) {
  WriteGames({Game("1")});
  WriteTotals(kZeroTotalsLine);
  Keys({"1"});
  Text("2");
  for (int field = 0; field < team::kFormFieldCount; ++field) Keys({console::keys::kEnter});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(data.Read("DralGame.DAT").size(), 2u * team::kGameRecordLength);
  EXPECT_EQ(data.Names(), (std::vector<std::string>{"DralGame.DAT", "DralGame.seq"}));
}

}  // namespace

namespace {

using namespace team_test;

class LinkedBackupTest : public TeamTest {};

// An earlier version made the backup as a second name of the game file; a kill before the new
// file was renamed in left the two names on one file.
TEST_F(LinkedBackupTest, ABackupThatIsTheGameFileBecomesACopyOfItsOwn) {
  WriteGames({team_test::Game("1")});
  WriteTotals(kZeroTotalsLine);
  ASSERT_EQ(link(data.File("DralGame.DAT").c_str(), data.File("DralGame.BAK").c_str()), 0);
  EXPECT_FALSE(Run());
  EXPECT_FALSE(con->SameFile("DralGame.DAT", "DralGame.BAK"));
  EXPECT_EQ(data.Read("DralGame.BAK"), data.Read("DralGame.DAT"));
}

}  // namespace
