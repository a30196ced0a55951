/*
 * Tests the check command from both sides. The first table damages a sound season in one way per
 * row and names the line and exit status that must result; the second holds odd records that must
 * pass without a problem and still count in the season's figures. Each row runs in a temporary
 * folder of its own, so rows do not depend on each other or on their order. The remaining tests
 * cover a sound season, an empty folder and file names in another letter case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "run_dralstat.h"
#include "season_folder.h"
#include "season/pitcher_record.h"
#include "season/player_record.h"
#include "season/data_folder.h"
#include "season/season_figures.h"
#include "support/case_names.h"
#include "season/game_record.h"

namespace {

using stats_testing::Append;
using stats_testing::Patch;
using stats_testing::RunDralstat;
using testing_support::TempFolder;

// Repeats the line count times, 17 as well as 18, and adds no line ends, so the line must bring
// its own "\r\n".
std::string Lines18(const std::string& line, int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += line;
  return text;
}

// One row of the damage table. The damage is applied to a freshly written small season, and line
// is then looked for in what check prints.
struct Damage {
  const char* what;
  // Offsets given to Patch count from the start of the file. Player records are 112 bytes, pitcher
  // records 60 and game records 130, so 112 + 73 is byte 73 of the second player record and 60 +
  // 56 is byte 56 of the second pitcher record.
  std::function<void(const TempFolder&)> damage;
  // Searched for as a part of the output, so a row may give just the start of a long line. A row
  // that ends in "\n" also fixes where the line ends.
  const char* line;  // a line check must print
  // 1 for a problem, 0 where check prints nothing but notes or finds the season sound. Cutting the
  // games to 260 bytes leaves two records of 130 and totals larger than their sums, which is a
  // note. A next game in year 23 beside games of 24 passes without one, while year 42 is noted.
  int status;
};

// A sound season, damaged one way in each case.
const Damage kDamages[] = {
    {"partial game record", [](const TempFolder& d) { Append(d, "DralGame.DAT", "4    "); },
     "DralGame.DAT: record 4: partial record of 5 bytes at the end of the file (records are 130 bytes)", 1},
    {"partial player record", [](const TempFolder& d) { Append(d, "Catcher.Ran", std::string(111, ' ')); },
     "Catcher.Ran: record 3: partial record of 111 bytes", 1},
    {"partial pitcher record", [](const TempFolder& d) { Append(d, "Pitcher1.Ran", "x"); },
     "Pitcher1.Ran: record 3: partial record of 1 bytes", 1},
    {"player total", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 112 + 73, " 4 "); },
     "Catcher.Ran: record 2: running totals differ from the sums of the game figures of records 1 to 2: "
     "totalHits 4 (should be 3)", 1},
    {"player game figure edited", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 43, "3  "); },
     "Catcher.Ran: record 1: running totals differ from the sums of the game figures of records 1 to 1: "
     "totalHits 2 (should be 3)", 1},
    {"player derived figure", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 112 + 108, " .35"); },
     "Catcher.Ran: record 2: derived figures differ from those of its totals: battingAverage 0.35 (should be 0.3)", 1},
    {"pitcher total", [](const TempFolder& d) { Patch(d, "Pitcher1.Ran", 60 + 56, " 9 "); },
     "Pitcher1.Ran: record 2: running totals differ from the sums of the game figures of records 1 to 2: "
     "totalEarnedRuns 9 (should be 2)", 1},
    {"pitcher total past what fits",
     [](const TempFolder& d) {
       // Ten games of 99 innings fit (990); the eleventh would make 1089.
       const std::string ten = stats_testing::PitcherRecords(std::vector<stats_testing::Fields>(10, {{3, "99"}}));
       // Byte 9 * 60 = 540 is where the tenth record begins, so a copy of it becomes the eleventh
       // and the file grows from 600 to 660 bytes, with no partial record to report instead.
       d.Write("Pitcher3.Ran", ten + ten.substr(9 * 60));
     },
     "Pitcher3.Ran: record 11: the sums of the game figures of records 1 to 11 give totals that would not fit their fields", 1},
    {"totals of 17 lines", [](const TempFolder& d) {
       const std::string file = d.Read("DralGame.seq");
       d.Write("DralGame.seq", Lines18(file.substr(0, file.find("\r\n") + 2), 17));
     },
     "DralGame.seq: 17 lines instead of 18", 1},
    {"a totals line short of a field",
     [](const TempFolder& d) { d.Write("DralGame.seq", Lines18("0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 18)); },
     "DralGame.seq: line 1: 17 fields instead of 18", 1},
    {"unequal totals lines",
     [](const TempFolder& d) {
       // The eighteenth line differs from the others in its sixteenth field alone, 7 instead of 6.
       // It has the right number of fields, and each is a number that fits, so only the comparison
       // between lines can find it.
       d.Write("DralGame.seq", Lines18("3,\"04/15/24\",21,30,1,0,1,9,11,4,2,1,0,10,1,6,300,3\r\n", 17) +
                                   "3,\"04/15/24\",21,30,1,0,1,9,11,4,2,1,0,10,1,7,300,3\r\n");
     },
     "DralGame.seq: line 18: differs from line 1; all 18 lines should be equal", 1},
    {"a totals number out of range",
     [](const TempFolder& d) { d.Write("DralGame.seq", Lines18("99999,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 18)); },
     "DralGame.seq: line 1: field 1 (lastGameNumber): Overflow", 1},
    {"totals apart from the games (a purge)",
     [](const TempFolder& d) { d.Write("DralGame.DAT", d.Read("DralGame.DAT").substr(0, 260)); },
     "DralGame.seq: note: the totals differ from the sums of the game records in DralGame.DAT (games purged stay "
     "in the season totals): totalInnings 21 (games sum to 14), totalAtBats 30 (games sum to 20), totalHits 9 "
     "(games sum to 6), totalRuns 11 (games sum to 7), totalEarnedRunsOpp 6 (games sum to 5)", 0},
    {"five names", [](const TempFolder& d) { d.Write("DralPtch.seq", "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n"); },
     "DralPtch.seq: 5 fields instead of 6 names", 1},
    {"a folder in a file's place", [](const TempFolder& d) { std::filesystem::create_directory(d.File("ShrtStop.Ran")); },
     "ShrtStop.Ran: cannot be read: is not a plain file", 1},
    {"a figure that is not a number", [](const TempFolder& d) { Patch(d, "Catcher.Ran", 43, "2a "); },
     "Catcher.Ran: record 1: note: figure hitsInGame \"2a\" is not a number (counted as 2)\n", 0},
    {"a running total that is not a number", [](const TempFolder& d) { Patch(d, "Pitcher1.Ran", 44, "x  "); },
     "Pitcher1.Ran: record 1: running totals differ from the sums of the game figures of records 1 to 1: "
     "totalHits \"x\" (should be 3)", 1},
    {"a totals field that is not a number",
     [](const TempFolder& d) { d.Write("DralGame.seq", Lines18("3,\"04/15/24\",21,30,1,0,1,9,11,4,2,1,0,10,1,6,300,x\r\n", 18)); },
     "DralGame.seq: line 1: field 18 (earnedRunAverage): \"x\" is not a number", 1},
    {"the games imported twice",
     [](const TempFolder& d) {
       // The season has three games; written twice, they become records 1 to 3 and 4 to 6, the two
       // ranges the note must name.
       const std::string games = d.Read("DralGame.DAT");
       d.Write("DralGame.DAT", games + games);
       // The totals are made again from all six records. With the old ones, check would also
       // remark that they differ from the sums of the games.
       stats_testing::WriteTotals(d, stats_testing::TotalsOf(games + games));
     },
     "DralGame.DAT: records 4 to 6: note: the same as records 1 to 3 in every field typed; entered or imported "
     "twice?\n",
     0},
    {"a player's game posted twice",
     [](const TempFolder& d) {
       const std::string first = d.Read("Catcher.Ran").substr(0, 112);
       // Both records are built in one call, so that the running totals of the second take in the
       // first: 2 hits and 2 hits make 4. A plain copy of record 1 would still say 2, and check
       // would report wrong totals with status 1 where this row expects a note and status 0.
       std::string again = stats_testing::PlayerRecords(
           {{{player::GameNumber, "1"}, {player::PlayerName, "Ann Lee"}, {player::PositionPlayed, "Catcher"},
             {player::GameAtBats, "4"}, {player::HitsInGame, "2"}, {player::Doubles, "1"}, {player::RunsScored, "1"},
             {player::RunsBattedIn, "1"}, {player::WalksReceived, "1"}},
            {{player::GameNumber, "1"}, {player::PlayerName, "Ann Lee"}, {player::PositionPlayed, "Catcher"},
             {player::GameAtBats, "4"}, {player::HitsInGame, "2"}, {player::Doubles, "1"}, {player::RunsScored, "1"},
             {player::RunsBattedIn, "1"}, {player::WalksReceived, "1"}}});
       d.Write("Catcher.Ran", again);
     },
     "Catcher.Ran: record 2: note: the same as record 1 in every field typed (game 1); entered or imported twice?\n",
     0},
    {"a year typed with four digits",
     [](const TempFolder& d) { Patch(d, "DralGame.DAT", 130 + team::kGameFields[team::GameDate].offset, "04/08/20"); },
     "DralGame.DAT: record 2: note: gameDate \"04/08/20\": the year 20, far from the 24 of the season's other games "
     "(a date keeps 8 characters: a year typed with four digits is cut to its first two)\n",
     0},
    {"a next game a year off",
     [](const TempFolder& d) { Patch(d, "DralGame.DAT", team::kGameFields[team::NextGameDate].offset, "04/08/23"); },
     "The data files are sound.\n", 0},
    {"a next game years off",
     [](const TempFolder& d) { Patch(d, "DralGame.DAT", team::kGameFields[team::NextGameDate].offset, "04/08/42"); },
     "DralGame.DAT: record 1: note: nextGameDate \"04/08/42\": the year 42, far from the 24 of the season's other "
     "games\n",
     0},
    {"a record of another position",
     [](const TempFolder& d) { Patch(d, "Catcher.Ran", 112 + 28, "Right Field "); },
     "Catcher.Ran: record 2: positionPlayed \"Right Field\": a record of RightFld.Ran, not of Catcher.Ran\n", 1},
    {"a foreign file", [](const TempFolder& d) { 
       std::string text;
       while (text.size() < 224) text += "Line 1: 2,3 and 45.\r\n";
       // Eleven lines of 21 bytes make 231, cut here to 224, which is two whole records of 112.
       // The length is therefore right, and the text has to be recognised by its content: the
       // first carriage return, code 13, stands at byte 19 of record 1.
       d.Write("LftField.Ran", text.substr(0, 224));
      },
     "LftField.Ran: record 1: not a player game record (a byte of code 13 in", 1},
};

class CheckTest : public ::testing::TestWithParam<Damage> {};

TEST_P(CheckTest, FindsTheProblemWithItsFileAndRecord) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // The damage has to follow the writing of the season, because most rows patch, extend or replace
  // files that must already be there.
  GetParam().damage(data);
  // Taken after the damage, so that the comparison at the end shows whether check itself changed a
  // file, even one it found faulty.
  const auto before = stats_testing::Snapshot(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "check"});
  EXPECT_EQ(result.status, GetParam().status) << result.out;
  EXPECT_NE(result.out.find(GetParam().line), std::string::npos) << result.out;
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

// The generator gives each case its name; gtest requires the names within a suite to differ.
INSTANTIATE_TEST_SUITE_P(Damages, CheckTest, ::testing::ValuesIn(kDamages), testing_support::NameByWhat());

TEST(Check, ASoundSeasonIsSoundAndAnEmptyFolderIsNot) {
  TempFolder data;
  const stats_testing::Outcome empty = RunDralstat({"--dir", data.path(), "check"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out, "no data files in " + data.path() + "\n");
  stats_testing::WriteSmallSeason(data);
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "check"});
  EXPECT_EQ(result.status, 0);
  // The whole output is compared, so the small season may not cause even a note. The damage rows
  // rest on this: whatever check says there comes from the damage.
  EXPECT_EQ(result.out, "The data files are sound.\n");
}

TEST(Check, FilesAreFoundInAnyLetterCase) {
  TempFolder data;
  stats_testing::WriteSmallSeason(data);
  // The new name is used by Patch as well, since on a file system that tells case apart the old
  // path no longer exists.
  std::filesystem::rename(data.File("Catcher.Ran"), data.File("CATCHER.RAN"));
  Patch(data, "CATCHER.RAN", 73, " 7 ");
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "check"});
  EXPECT_NE(result.out.find("CATCHER.RAN: record 1: running totals differ"), std::string::npos) << result.out;
  // One wrong total in record 1 must count as one problem. The season's other files, and the
  // second record of this one, must add none.
  EXPECT_NE(result.out.find("1 problem found."), std::string::npos) << result.out;
}

}  // namespace

namespace {

// Records the programs can write, however odd: none of them is foreign, and each counts.
struct SoundRecord {
  const char* what;
  // Also decides which figure the test compares: DralGame.DAT, Catcher.Ran and, for any other
  // name, the first pitcher. A row for a further file needs a branch of its own there.
  const char* file;
  std::function<std::string()> records;
  int counted;  // records the season's figures count
};

// Makes a single record, so a file of several games is the calls' results joined with +.
std::string Game(stats_testing::Fields fields) { return stats_testing::GameRecords({fields}); }

const SoundRecord kSoundRecords[] = {
    {"a game of its number alone, the rest never typed into", "DralGame.DAT",
     [] {
       // Only bytes 0 to 4 and the last, 129, are set. The 124 bytes between them stay zero, as
       // opposed to the spaces of a field that was filled in.
       std::string record(130, '\0');
       record.replace(0, 5, "1    ");
       record[129] = ' ';
       return record;
     },
     1},
    {"games whose figures are typed as text",
     "DralGame.DAT",
     [] {
       using namespace team;
       // Neither a score such as "5-3" nor one that is only a letter may make a record foreign or
       // keep its game from being counted.
       return Game({{KeyName, "1"}, {OurScore, "W"}, {TheirScore, "x"}}) +
              Game({{KeyName, "2"}, {OurScore, "5-3"}, {TheirScore, "3a"}, {InningsPlayed, "7?"}, {AtBats, "--"}});
     },
     2},
    {"a game marked, with bytes in its reserve", "DralGame.DAT",
     [] {
       std::string record = Game({{team::KeyName, "9"}, {team::OpponentName, "M\x81ller"}, {team::DeleteMark, "*"}});
       // The replacement is exactly 8 bytes long, so the record keeps its 130. Control codes are
       // accepted in these bytes, although a byte of code 13 marks the player record of the table
       // above as foreign. The mark "*" does not take the game out of the count either.
       record.replace(121, 8, "\x01\x02zz\xFF\x7F\x1B ");
       return record;
     },
     1},
    {"a player's game of text figures", "Catcher.Ran",
     [] {
       using namespace player;
       return stats_testing::PlayerRecords({{{GameNumber, "1"}, {PlayerName, "Ann"}, {PositionPlayed, "Catcher"},
                                             {GameAtBats, "x"}, {HitsInGame, "2a"}, {Doubles, "?"}}});
     },
     1},
    {"a player's game without a name or a position", "Catcher.Ran",
     [] { return stats_testing::PlayerRecords({{{player::GameNumber, "7"}}}); }, 1},
    {"a pitcher's game of one character of game number and a zero byte after it", "Pitcher1.Ran",
     [] {
       std::string record = stats_testing::PitcherRecords({{{pitcher::GameNumber, "5"}, {pitcher::Walks, "x"}}});
       // Zero bytes in place of the spaces expected there, one inside the record and one in its
       // last byte, 59 of 0 to 59.
       record[26] = '\0';
       record[59] = '\0';
       return record;
     },
     1},
};

class SoundRecordTest : public ::testing::TestWithParam<SoundRecord> {};

TEST_P(SoundRecordTest, IsNoForeignRecordAndCounts) {
  TempFolder data;
  data.Write(GetParam().file, GetParam().records());
  // The totals come from the same bytes as the games, so DralGame.seq agrees with them however the
  // text in the figures is counted.
  if (std::string(GetParam().file) == "DralGame.DAT") stats_testing::WriteTotals(data, stats_testing::TotalsOf(data.Read("DralGame.DAT")));
  const stats_testing::Outcome result = RunDralstat({"--dir", data.path(), "check"});
  // Status 0 still allows notes, which text in a figure may well cause; the output is therefore
  // shown on failure but not compared.
  EXPECT_EQ(result.status, 0) << result.out;
  // Loads the folder a second time through the season library, as passing check does not by itself
  // show that the record is counted.
  stats::Season season = stats::LoadSeason(data.path());
  const stats::SeasonFigures figures = stats::FiguresOf(season);
  const std::string file = GetParam().file;
  // Index 1 of positions is the catcher and index 0 of pitchers is Pitcher1.Ran.
  const int64_t counted = file == "DralGame.DAT"   ? figures.team.games
                          : file == "Catcher.Ran" ? figures.positions[1].batting.games
                                                  : figures.pitchers[0].pitching.games;
  EXPECT_EQ(counted, GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundRecordTest, ::testing::ValuesIn(kSoundRecords), testing_support::NameByWhat());

}  // namespace
