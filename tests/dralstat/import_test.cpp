// A spreadsheet read back into the season: rows checked as the entry forms check them, the
// running totals worked out as a post works them out, stored whole or not at all.
#include <gtest/gtest.h>

#include <optional>

#include "os/file_lock.h"
#include "run_dralstat.h"
#include "season_folder.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;

const char* const kDataFiles[] = {"DralGame.DAT", "DralGame.seq", "Pitcher.Ran",  "Catcher.Ran",  "FirstBas.Ran",
                                  "LftField.Ran", "CentrFld.Ran", "RightFld.Ran", "Pitcher1.Ran", "Pitcher2.Ran",
                                  "DralPtch.seq"};

// The stored texts exported whole (--raw) come back byte for byte; a plain export, whose figures
// are numbers (a figure never typed is 0), comes back as the same figures.
TEST(ImportRoundTrip, ExportThenImportIntoAnEmptyFolderGivesTheSameFiles) {
  TempFolder data, csv, all, one, plain;
  stats_testing::WriteTeamSeason(data);
  ASSERT_EQ(RunDralstat({"-d", data.path(), "export", "--raw", "-o", csv.File("raw"), "all"}).status, 0);
  const stats_testing::Outcome imported = RunDralstat({"-d", all.path(), "import", "all", csv.File("raw")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  for (const char* name : kDataFiles) EXPECT_EQ(all.Read(name), data.Read(name)) << name;
  // One kind at a time: the season totals worked out from the games as each post works them out.
  ASSERT_EQ(RunDralstat({"-d", one.path(), "import", "games", csv.File("raw/games.csv")}).status, 0);
  ASSERT_EQ(RunDralstat({"-d", one.path(), "import", "players", "--position", "3", csv.File("raw/players.csv")}).status, 0);
  ASSERT_EQ(RunDralstat({"-d", one.path(), "import", "pitchers", "--pitcher", "2", csv.File("raw/pitchers.csv")}).status, 0);
  for (const char* name : {"DralGame.DAT", "DralGame.seq", "FirstBas.Ran", "Pitcher2.Ran"})
    EXPECT_EQ(one.Read(name), data.Read(name)) << name;
  EXPECT_FALSE(one.Exists("Catcher.Ran"));
  EXPECT_FALSE(one.Exists("DralGame.JNL"));

  ASSERT_EQ(RunDralstat({"-d", data.path(), "export", "-o", csv.File("plain"), "all"}).status, 0);
  ASSERT_EQ(RunDralstat({"-d", plain.path(), "import", "all", csv.File("plain")}).status, 0);
  for (const char* kind : {"games", "team-totals", "players", "pitchers", "names"})
    EXPECT_EQ(RunDralstat({"-d", plain.path(), "export", kind}).out, csv.Read(std::string("plain/") + kind + ".csv")) << kind;
}

// The manual's example: a season made anew from a folder of spreadsheets into a folder that is
// not there yet.
TEST(ImportRoundTrip, IntoAFolderNotThereYetMakesIt) {
  TempFolder data, csv, parent;
  stats_testing::WriteTeamSeason(data);
  ASSERT_EQ(RunDralstat({"-d", data.path(), "export", "--raw", "-o", csv.File("season"), "all"}).status, 0);
  const std::string folder = parent.File("new-season");
  const stats_testing::Outcome imported = RunDralstat({"-d", folder, "import", "all", csv.File("season")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  for (const char* name : kDataFiles) EXPECT_EQ(parent.Read(std::string("new-season/") + name), data.Read(name)) << name;
  // Only an import makes a folder: a report of one that is not there is a usage error.
  EXPECT_EQ(RunDralstat({"-d", parent.File("not-there"), "report"}).status, 2);
  EXPECT_FALSE(parent.Exists("not-there"));
}

// A manager's own sheet of the catcher's games, added after the two the file holds: the
// running totals go on from them.
TEST(ImportSheet, RowsAreAddedAfterTheRecordsThereWithTheirRunningTotals) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  csv.Write("catcher.csv",
            "\xEF\xBB\xBFgameNumber,playerName,gameAtBats,hitsInGame,homeRuns\r\n"
            "3,Ann Lee,4,2,1\r\n"
            "4,\"Lee, Ann\",3,0,\r\n"
            "5,Ann Lee,,,\r\n"
            "6,Ann Lee,,,\r\n");
  const stats_testing::Outcome result =
      RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("catcher.csv")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "dralstat: wrote Catcher.Ran (4 records from " + csv.File("catcher.csv") + ", after the 2 it held)\n");
  const std::string catcher = data.Read("Catcher.Ran");
  ASSERT_EQ(catcher.size(), 6u * 112);
  // At-bats 10 + 4 + 3, hits 3 + 2, home runs 1 + 1; the position's record name filled in.
  EXPECT_EQ(catcher.substr(3 * 112, 40), "4  Lee, Ann                 Catcher     ");
  EXPECT_EQ(catcher.substr(3 * 112 + 70, 15), " 17 5  1  0  2 ");
  // Games without figures carry the totals as they stand, each with the position's name.
  EXPECT_EQ(catcher.substr(5 * 112, 40), "6  Ann Lee                  Catcher     ");
  EXPECT_EQ(catcher.substr(5 * 112 + 70, 42), catcher.substr(3 * 112 + 70, 42));
  EXPECT_EQ(RunDralstat({"-d", data.path(), "check"}).status, 0);
}

TEST(ImportSheet, GamesAreAddedToTheSeasonTotalsAsAPostAddsThem) {
  TempFolder data, csv, expected;
  stats_testing::WriteTeamSeason(data);
  csv.Write("games.csv", "keyName,gameDate,opponentName,ourScore,theirScore,inningsPlayed,atBats,hits\r\n"
                         "4,04/22/24,Owls,6,1,7,12,5\r\n");
  ASSERT_EQ(RunDralstat({"-d", data.path(), "import", "games", csv.File("games.csv")}).status, 0);
  stats_testing::Outcome check = RunDralstat({"-d", data.path(), "check"});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.find("note"), std::string::npos) << check.out;  // the totals are the games' sums
  EXPECT_EQ(stats_testing::Lines(RunDralstat({"-d", data.path(), "export", "team-totals"}).out)[1].substr(0, 18),
            "4,04/22/24,28,42,1");
  EXPECT_FALSE(data.Exists("DralGame.JNL"));
}

// Every refused row is named with its line; nothing is stored.
TEST(ImportSheet, ARefusedRowLeavesTheFolderAsItWas) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  csv.Write("catcher.csv",
            "gameNumber,playerName,gameAtBats,hitsInGame\r\n"
            "3,Ann Lee,4,2\r\n"
            ",No Number,1,1\r\n"
            " 5,Blank First,1,1\r\n"
            "6,\"Two\r\nLines\",1,1\r\n"
            "7,Ann Lee,x,123\r\n"
            "8,Ann Lee,1\r\n");
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result =
      RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("catcher.csv")});
  EXPECT_EQ(result.status, 1);
  const std::string file = "dralstat: import: " + csv.File("catcher.csv");
  EXPECT_EQ(result.err,
            file + ": line 3: gameNumber: the game number is missing\n" +
            file + ": line 4: gameNumber: \" 5\" begins with a blank\n" +
            file + ": line 5: playerName: \"Two\r\nLines\" holds a line end or another character the form cannot take\n" +
            file + ": line 7: gameAtBats: \"x\" is not a number; hitsInGame: \"123\" is longer than the 2 characters of a figure\n" +
            file + ": line 8: 3 fields under a header of 4\n"
            "dralstat: import: 5 rows refused; nothing was imported\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

// A character the files' code page has no byte for refuses its row, which is named by its line,
// its column and the character; those the code page holds are stored as its bytes.
TEST(ImportSheet, ACharacterTheFilesCannotHoldIsNamedWithItsLineAndColumn) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  csv.Write("catcher.csv",
            "gameNumber,playerName,gameAtBats\r\n"
            "3,José Müller,4\r\n"
            "4,山田太郎,3\r\n"
            "5,Bjørn Ødegård,2\r\n");
  csv.Write("names.csv", "pitcherNumber,name\r\n1,Zoë\r\n2,Ann 😀\r\n");
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome players =
      RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("catcher.csv")});
  EXPECT_EQ(players.status, 1);
  const std::string file = "dralstat: import: " + csv.File("catcher.csv");
  EXPECT_EQ(players.err,
            file + ": line 3: playerName: \"山田太郎\" holds 山 (U+5C71), which has no form in the files' code page\n" +
            file + ": line 4: playerName: \"Bjørn Ødegård\" holds ø (U+00F8), which has no form in the files' code page\n"
            "dralstat: import: 2 rows refused; nothing was imported\n");
  EXPECT_EQ(stats_testing::Snapshot(data), before);

  TempFolder empty;
  const stats_testing::Outcome names = RunDralstat({"-d", empty.path(), "import", "names", csv.File("names.csv")});
  EXPECT_EQ(names.status, 1);
  EXPECT_EQ(names.err, "dralstat: import: " + csv.File("names.csv") +
                           ": line 3: name: \"Ann 😀\" holds 😀 (U+1F600), which has no form in the files' code page\n"
                           "dralstat: import: 1 row refused; nothing was imported\n");
  EXPECT_TRUE(empty.Names().empty());

  csv.Write("catcher.csv", "gameNumber,playerName,gameAtBats\r\n3,José Müller,4\r\n");
  ASSERT_EQ(RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("catcher.csv")}).status, 0);
  EXPECT_EQ(data.Read("Catcher.Ran").substr(2 * 112 + 3, 25), "Jos\x82 M\x81ller" + std::string(14, ' '));
}

// A player's records go to the file of one position: the position played they store is that
// file's, whatever the sheet's own column says, as the entry form and an edit write it.
TEST(ImportSheet, ARecordStoresThePositionOfTheFileItGoesTo) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  csv.Write("sheet.csv", "gameNumber,playerName,positionPlayed,gameAtBats\r\n3,Ann Lee,Pitcher,4\r\n4,Ann Lee,,3\r\n");
  const stats_testing::Outcome result =
      RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("sheet.csv")});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string catcher = data.Read("Catcher.Ran");
  ASSERT_EQ(catcher.size(), 4u * 112);
  EXPECT_EQ(catcher.substr(2 * 112, 40), "3  Ann Lee                  Catcher     ");
  EXPECT_EQ(catcher.substr(3 * 112, 40), "4  Ann Lee                  Catcher     ");

  // By the position column: a first baseman's row, its position played the catcher's.
  TempFolder empty;
  csv.Write("positions.csv", "position,gameNumber,playerName,positionPlayed\r\n3,5,Ann Lee,Catcher\r\n");
  ASSERT_EQ(RunDralstat({"-d", empty.path(), "import", "players", csv.File("positions.csv")}).status, 0);
  EXPECT_EQ(empty.Read("FirstBas.Ran").substr(0, 40), "5  Ann Lee                  First Base  ");
  EXPECT_EQ(RunDralstat({"-d", empty.path(), "check"}).status, 0);
}

// A spreadsheet kept up through the season and imported again: the rows the files hold already
// (a game of the same number, date and opponent; a player's or pitcher's game of the same number
// and name) are passed over and counted, the new ones added after them; --again adds them all.
TEST(ImportSheet, RowsTheFilesHoldAlreadyArePassedOverUnlessAskedAgain) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  for (const char* kind : {"games", "players", "pitchers"})
    ASSERT_EQ(RunDralstat({"-d", data.path(), "export", "-o", csv.File(std::string(kind) + ".csv"), kind}).status, 0);
  const auto before = stats_testing::Snapshot(data);
  const std::string games = csv.File("games.csv"), players = csv.File("players.csv"), pitchers = csv.File("pitchers.csv");

  stats_testing::Outcome again = RunDralstat({"-d", data.path(), "import", "games", games});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "dralstat: left DralGame.DAT as it was (3 rows of " + games + " there already)\n");
  again = RunDralstat({"-d", data.path(), "import", "players", players});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "dralstat: left Catcher.Ran as it was (2 rows of " + players + " there already)\n"
                       "dralstat: left CentrFld.Ran as it was (1 row of " + players + " there already)\n"
                       "dralstat: left FirstBas.Ran as it was (1 row of " + players + " there already)\n"
                       "dralstat: left LftField.Ran as it was (3 rows of " + players + " there already)\n"
                       "dralstat: left Pitcher.Ran as it was (1 row of " + players + " there already)\n"
                       "dralstat: left RightFld.Ran as it was (3 rows of " + players + " there already)\n");
  again = RunDralstat({"-d", data.path(), "import", "pitchers", "--pitcher", "2", pitchers});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "dralstat: left Pitcher2.Ran as it was (1 row of " + pitchers + " there already)\n");
  EXPECT_EQ(stats_testing::Snapshot(data), before);

  // The sheet has grown: a game 1 against another team is not the same game.
  csv.Write("more.csv", "keyName,gameDate,opponentName,atBats\r\n1,04/01/24,Hawks,10\r\n1,04/01/24,Bats,8\r\n");
  again = RunDralstat({"-d", data.path(), "import", "games", csv.File("more.csv")});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "dralstat: wrote DralGame.DAT (1 record from " + csv.File("more.csv") +
                           ", after the 3 it held; 1 row there already passed over)\ndralstat: wrote DralGame.seq\n");
  EXPECT_EQ(data.Read("DralGame.DAT").substr(3 * 130, 33), "1    04/01/24Bats                ");
  stats_testing::Outcome check = RunDralstat({"-d", data.path(), "check"});
  EXPECT_EQ(check.status, 0) << check.out;

  // Asked again, every row is added.
  again = RunDralstat({"-d", data.path(), "import", "players", "--again", "--position", "2", players});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "dralstat: wrote Catcher.Ran (2 records from " + players + ", after the 2 it held)\n");
  check = RunDralstat({"-d", data.path(), "check"});
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST(ImportSheet, AFileAProgramHoldsIsNotTouched) {
  TempFolder data, csv;
  stats_testing::WriteTeamSeason(data);
  csv.Write("catcher.csv", "gameNumber,playerName\r\n3,Ann Lee\r\n");
  std::optional<console::FileLock> held;
  ASSERT_EQ(console::FileLock::TryTake(data.path(), "Catcher.Ran", held), console::FileLock::Outcome::Taken);
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result =
      RunDralstat({"-d", data.path(), "import", "players", "--position", "2", csv.File("catcher.csv")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "dralstat: import: Catcher.Ran is in use by a program; nothing was imported\n");
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

}  // namespace
