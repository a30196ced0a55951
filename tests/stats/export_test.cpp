/*
 * Runs the program's export command on a small season in a temporary folder and checks its status,
 * output and error text. CSV output is compared as exact text, while JSON is parsed first so that
 * layout and key order do not matter. Other tests check that exporting leaves the season's files
 * as they were, that bad requests are refused with a telling message, and that an empty folder
 * still gives well-formed output.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_dralstat.h"
#include "season_folder.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;

class ExportTest : public ::testing::Test {
 protected:
  // Members are initialized before the constructor's body runs, so data exists here although it is
  // declared further down.
  ExportTest() { stats_testing::WriteSmallSeason(data); }
  stats_testing::Outcome Export(std::vector<std::string> args) {
    // Puts the folder option and the command in front, so a test passes just what follows the word
    // export.
    args.insert(args.begin(), {"--dir", data.path(), "export"});
    return RunDralstat(args);
  }
  TempFolder data;
};

TEST_F(ExportTest, PitchersAsCsvCarryTheirNumberAndAssignedName) {
  const stats_testing::Outcome result = Export({"pitchers"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The totals run on from game to game: 4 and 3 innings give 7, 3 and 2 hits give 5. Outs are
  // three times the innings. The figures list extra-base hits before walks, but the totals list
  // walks first, so the columns cannot be matched by position.
  EXPECT_EQ(result.out,
            "pitcherNumber,assignedName,record,pitcherName,gameNumber,gameAppearance,inningsPitched,outs,"
            "hitsGivenUp,extraBaseHits,walks,earnedRuns,wildPitches,totalInnings,totalHits,totalWalks,"
            "totalExtraBaseHits,totalWildPitches,totalEarnedRuns\r\n"
            "1,Smith,1,Sam Smith,1,1,4.0,12,3,1,1,1,0,4,3,1,1,0,1\r\n"
            "1,Smith,2,Sam Smith,2,1,3.0,9,2,0,1,1,1,7,5,2,1,1,2\r\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ExportTest, GamesAsCsvQuoteWhatNeedsItAndKeepTheMark) {
  const std::vector<std::string> lines = stats_testing::Lines(Export({"games"}).out);
  // One header and three games. The lines keep their carriage return, which is why the expected
  // texts end in one.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "record,keyName,gameDate,opponentName,ourScore,theirScore,inningsPlayed,outs,atBats,doubles,"
            "triples,homeRuns,hits,runsBattedIn,walks,errors,passedBalls,hitsGivenUp,earnedRunsOpp,"
            "wildPitches,nextGameDate,nextOpponent,deleteMark\r");
  EXPECT_EQ(lines[1], "1,1,04/01/24,Hawks,5,3,7.0,21,10,1,0,1,3,4,2,1,0,4,2,0,04/08/24,Owls,\r");
  // The comma inside the opponent's name forces the quotes. The last game has no next date or
  // opponent, and its mark is exported, so a marked game is not left out.
  EXPECT_EQ(lines[3], "3,3,04/15/24,\"Crows, Jr.\",4,4,7.0,21,10,0,0,0,3,0,0,0,0,0,1,0,,,*\r");
}

TEST_F(ExportTest, TeamTotalsAndNamesAsJson) {
  const nlohmann::json totals = nlohmann::json::parse(Export({"--format", "json", "team-totals"}).out);
  // The batting average appears here in thousandths: 9 hits in 30 at bats give 300. The player
  // export shows such a figure as a fraction instead.
  EXPECT_EQ(totals, nlohmann::json::parse(R"([{"lastGameNumber": 3, "lastGameDate": "04/15/24",
      "totalInnings": 21, "totalAtBats": 30, "totalDoubles": 1, "totalTriples": 0,
      "totalHomeRuns": 1, "totalHits": 9, "totalRuns": 11, "totalRunsBattedIn": 4,
      "totalWalks": 2, "totalErrors": 1, "totalPassedBalls": 0, "totalHitsGivenUp": 10,
      "totalWildPitches": 1, "totalEarnedRunsOpp": 6, "battingAverage": 300,
      "earnedRunAverage": 3}])"));
  // The format name is in capitals here and must be accepted like the small form.
  const nlohmann::json names = nlohmann::json::parse(Export({"--format", "JSON", "names"}).out);
  // There is an entry for every pitcher number from 1 to 6, with empty text where no name is
  // assigned.
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], nlohmann::json::parse(R"({"pitcherNumber": 1, "name": "Smith"})"));
  EXPECT_EQ(names[5], nlohmann::json::parse(R"({"pitcherNumber": 6, "name": ""})"));
}

TEST_F(ExportTest, PlayersAsJsonHoldFiguresAsNumbersAndRawKeepsTheStoredText) {
  const nlohmann::json players = nlohmann::json::parse(Export({"--format", "json", "players"}).out);
  ASSERT_EQ(players.size(), 3u);  // Pitcher.Ran before Catcher.Ran, in position order
  const nlohmann::json& second = players[2];
  EXPECT_EQ(second["position"], 2);
  EXPECT_EQ(second["positionName"], "Catcher");
  EXPECT_EQ(second["playerName"], "Ann Lee");
  EXPECT_EQ(second["totalAtBats"], 10);
  EXPECT_EQ(second["totalBases"], 7);
  EXPECT_DOUBLE_EQ(second["battingAverage"].get<double>(), 0.3);
  // Seven total bases in ten at bats give 0.7.
  EXPECT_DOUBLE_EQ(second["sluggingPercent"].get<double>(), 0.7);

  const nlohmann::json raw = nlohmann::json::parse(Export({"--format", "json", "--raw", "players"}).out);
  // Raw output gives strings, with the sign blank and the filling blanks of the stored fields
  // kept.
  EXPECT_EQ(raw[2]["totalAtBats"], " 10");
  EXPECT_EQ(raw[2]["battingAverage"], " .3 ");
  EXPECT_EQ(raw[2]["playerName"], "Ann Lee                  ");
}

// The a after xA4 stands in a string of its own because it is a hex digit and would be drawn into
// the escape. The l after x81 and the r after x94 are not, so those need no split.
TEST_F(ExportTest, TextsAreConvertedFromTheCodePage) {
  // 0x81 is u with diaeresis, 0xA4 n with tilde; the trailing zero bytes were never typed.
  data.Write("Pitcher1.Ran", stats_testing::PitcherRecords({{{0, "M\x81ller Pe\xA4" "a"}, {1, "1"}}}));
  data.Write("DralPtch.seq", "\"Bj\x94rk\",\"\",\"\",\"\",\"\",\"\"\r\n");
  const std::vector<std::string> lines = stats_testing::Lines(Export({"pitchers"}).out);
  ASSERT_EQ(lines.size(), 2u);
  // Compares the start of the row alone, since the figures after it are not the point here.
  EXPECT_TRUE(lines[1].starts_with("1,Bj\u00f6rk,1,M\u00fcller Pe\u00f1a,1,")) << lines[1];
}

TEST_F(ExportTest, AllAsCsvWritesOneFilePerKindIntoTheFolder) {
  TempFolder out;
  // The folder season does not exist yet, so the export has to create it.
  const stats_testing::Outcome result = Export({"--output", out.File("season"), "all"});
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* name : {"games.csv", "team-totals.csv", "players.csv", "pitchers.csv", "names.csv"})
    EXPECT_TRUE(out.Exists(std::string("season/") + name)) << name;
  // A file written by the combined export must equal what the single export prints.
  EXPECT_EQ(out.Read("season/pitchers.csv"), Export({"pitchers"}).out);
}

TEST_F(ExportTest, AllAsJsonIsOneDocumentOfEveryKind) {
  const nlohmann::json all = nlohmann::json::parse(Export({"--format", "json", "all"}).out);
  // The key is teamTotals in JSON, while the command word and the CSV file are spelled
  // team-totals.
  for (const char* kind : {"games", "teamTotals", "players", "pitchers", "names"}) EXPECT_TRUE(all.contains(kind));
  EXPECT_EQ(all["games"].size(), 3u);
}

TEST_F(ExportTest, ChangesNoFileOfTheFolder) {
  const auto before = stats_testing::Snapshot(data);
  // The CSV files go to a second folder, so they cannot themselves change the snapshot being
  // compared.
  TempFolder out;
  Export({"--format", "json", "all"});
  Export({"--output", out.File("csv"), "all"});
  EXPECT_EQ(stats_testing::Snapshot(data), before);
}

TEST(ExportUsage, RefusesWhatItCannotDo) {
  TempFolder data;
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each message is a fragment that the error text must contain, so the wording around it may
  // change. Exporting everything as CSV needs a folder because it makes several files; as JSON it
  // is one document and goes to the output.
  const Case cases[] = {
      {{"export", "all"}, "--output DIR"},
      {{"export", "innings"}, "innings"},
      {{"export", "--format", "xml", "games"}, "xml"},
      {{"export"}, "what"},
      {{"export", "--output", data.File("dralgame.dat"), "games"}, "data file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--dir", data.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const stats_testing::Outcome result = RunDralstat(args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  // The refusal must come before the output file is opened, or an empty data file would be left
  // behind.
  EXPECT_FALSE(data.Exists("dralgame.dat"));
}

TEST(ExportEmpty, AnEmptyFolderGivesHeadersAndEmptyArrays) {
  TempFolder data;
  const stats_testing::Outcome csv = RunDralstat({"--dir", data.path(), "export", "games"});
  EXPECT_EQ(csv.status, 0);
  // The one line is the header.
  EXPECT_EQ(stats_testing::Lines(csv.out).size(), 1u);
  const nlohmann::json all =
      nlohmann::json::parse(RunDralstat({"--dir", data.path(), "export", "--format", "json", "all"}).out);
  // Each kind must still be present as an empty array, so a reader of the document need not test
  // for missing keys.
  for (const auto& [kind, rows] : all.items()) EXPECT_TRUE(rows.empty()) << kind;
}

}  // namespace
