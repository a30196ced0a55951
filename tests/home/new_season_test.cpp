/*
 * Drives the new-season command with scripted keys and checks both the screens shown and the files
 * left behind. Each test writes a season and queues its keys before Run plays them; screens are
 * then looked up by the key being awaited. A confirmed request makes one backup and resets the
 * season, while a wrong word, Esc or a write-protected file leaves the season files as they were.
 */
#include <sys/stat.h>

#include "home_fixture.h"
#include "season/season_backups.h"

namespace {

using namespace home_test;

TEST_F(HomeTest, ANewSeasonAfterNewBacksUpAndLeavesTheFilesAsTheProgramsMakeThem) {
  WriteWholeSeason();
  data.Write("DralGame.BAK", "the game file before a purge");
  data.Write("DralGame.JNL", "a post cut short");
  const Bytes names = data.Read("DralPtch.seq");
  Keys({"9"});
  Text("NEW");
  Keys({keys::kEnter, "x"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(1 + 1, 14), ScreenRow({{9, "Type NEW and press <Enter> to start the new season:"}}));
  // What will be emptied, and where the backup goes.
  EXPECT_EQ(ShownRow(2, 5), CentredRow("This season holds 3 games, 1-1-1, 2 player lines, 1 pitcher line."));
  EXPECT_EQ(ShownRow(2, 12), CentredRow("The backup goes into " + data.path() + "/backups/"));
  // The names keep their bytes and the totals become 18 lines of zeros; the other files stay, but
  // empty.
  const std::map<std::string, std::string> after = {
      {"DralGame.DAT", ""},
      {"DralGame.seq", testing_support::Repeat(team_test::kZeroTotalsLine, 18)},
      {"DralPtch.seq", names},
      {"Pitcher1.Ran", ""},
      {"ShrtStop.Ran", ""},
  };
  EXPECT_EQ(SeasonFiles(), after);
  const std::vector<stats::BackupEntry> backups = stats::ListBackups(data.path());
  // Must stop the test on a wrong count, since the next lines index the first backup.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].summary.games, 3);
  EXPECT_EQ(backups[0].summary.names.size(), 7u);
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow("New season begun; old one in " + backups[0].name));
  EXPECT_EQ(Row(5), CentredRow("No games yet"));
}

TEST_F(HomeTest, AnotherWordOrEscChangesNothing) {
  WriteWholeSeason();
  const auto season = SeasonFiles();
  Keys({"9"});
  Text("NEXT");
  Keys({keys::kEnter, "x", "9"});
  Text("NEW");
  // NEW is typed in full here, but Esc in place of Enter still cancels.
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  // 9, the four letters of NEXT and Enter make six keys, so the message stands while the seventh,
  // x, is awaited.
  EXPECT_EQ(ShownRow(7, 22), MessageRow("Nothing was changed: type NEW to start a new season"));
  EXPECT_EQ(Row(4), CentredRow("Won 1   Lost 1   Tied 1      Runs 10 for, 10 against"));
  EXPECT_EQ(SeasonFiles(), season);
  EXPECT_TRUE(Backups().empty());
}

// chmod 444: the file is not emptied, no backup is made and nothing else changes, until the
// protection is taken off.
TEST_F(HomeTest, AWriteProtectedFileRefusesTheNewSeasonUntilTheProtectionIsTakenOff) {
  WriteWholeSeason();
  chmod(data.File("ShrtStop.Ran").c_str(), 0444);
  const auto season = SeasonFiles();
  const auto modes = Modes();
  Keys({"9"});
  Text("NEW");
  Keys({keys::kEnter, "x"});
  // Taken before the second attempt is queued, because the count grows with each key.
  const std::size_t refused = KeysTyped() - 1;
  // Runs between the two attempts: after Run, the second would already have changed the files.
  Then([&] {
    EXPECT_EQ(SeasonFiles(), season);
    EXPECT_EQ(Modes(), modes);
    EXPECT_TRUE(Backups().empty());
    chmod(data.File("ShrtStop.Ran").c_str(), 0644);
  });
  Keys({"9"});
  Text("NEW");
  Keys({keys::kEnter, "x"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(refused, 8), CentredRow("The new season was not started:"));
  EXPECT_EQ(ShownRow(refused, 10), CentredRow("ShrtStop.Ran can be read but not changed: it is write-protected"));
  EXPECT_EQ(ShownRow(refused, 22), MessageRow("Nothing was changed"));
  const std::vector<stats::BackupEntry> backups = stats::ListBackups(data.path());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow("New season begun; old one in " + backups[0].name));
  EXPECT_EQ(data.Read("ShrtStop.Ran"), "");
}

}  // namespace
