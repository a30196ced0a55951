/*
 * Runs the export command, and import as its counterpart, on temporary season folders and checks
 * what comes out as CSV and JSON. A test first writes a folder, then runs the command in process
 * and looks at its status, output and error text; CSV is compared as exact text, JSON as parsed
 * values. Later tests pass exported files to import, writing them into an empty folder, and export
 * again to see that nothing was lost. The folder must be filled before the command runs, since
 * each run reads it afresh.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_dralstat.h"
#include "season_folder.h"

namespace {

using stats_testing::RunDralstat;
using testing_support::TempFolder;

// Gives every test its own small season, written before the test body starts.
class ExportTest : public ::testing::Test {
 protected:
  ExportTest() { stats_testing::WriteSmallSeason(data); }
  stats_testing::Outcome Export(std::vector<std::string> args) {
    // The folder and the command go in front, so a test passes just what follows "export", options
    // included.
    args.insert(args.begin(), {"--dir", data.path(), "export"});
    return RunDralstat(args);
  }
  TempFolder data;
};

TEST_F(ExportTest, PitchersAsCsvCarryTheirNumberAndAssignedName) {
  const stats_testing::Outcome result = Export({"pitchers"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Compared whole, with the CR LF line ends. The totals run on from game to game: innings 4 then
  // 4 + 3 = 7, hits 3 then 3 + 2 = 5, earned runs 1 then 2. Smith comes from the names file, Sam
  // Smith from the record.
  EXPECT_EQ(result.out,
            "pitcherNumber,assignedName,record,pitcherName,gameNumber,gameAppearance,inningsPitched,outs,"
            "hitsGivenUp,extraBaseHits,walks,earnedRuns,wildPitches,totalInnings,totalHits,totalWalks,"
            "totalExtraBaseHits,totalWildPitches,totalEarnedRuns\r\n"
            "1,Smith,1,Sam Smith,1,1,4.0,12,3,1,1,1,0,4,3,1,1,0,1\r\n"
            "1,Smith,2,Sam Smith,2,1,3.0,9,2,0,1,1,1,7,5,2,1,1,2\r\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ExportTest, GamesAsCsvQuoteWhatNeedsItAndKeepTheMark) {
  // Lines keeps the CR that stands before each line feed, which is why the expected lines end in
  // \r.
  const std::vector<std::string> lines = stats_testing::Lines(Export({"games"}).out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "record,keyName,gameDate,opponentName,ourScore,theirScore,inningsPlayed,outs,atBats,doubles,"
            "triples,homeRuns,hits,runsBattedIn,walks,errors,passedBalls,hitsGivenUp,earnedRunsOpp,"
            "wildPitches,nextGameDate,nextOpponent,deleteMark\r");
  EXPECT_EQ(lines[1], "1,1,04/01/24,Hawks,5,3,7.0,21,10,1,0,1,3,4,2,1,0,4,2,0,04/08/24,Owls,\r");
  // The comma in the opponent's name makes the quotes necessary. The missing next game leaves two
  // empty fields, and the record marked for deletion is still exported, with its * in the last
  // column.
  EXPECT_EQ(lines[3], "3,3,04/15/24,\"Crows, Jr.\",4,4,7.0,21,10,0,0,0,3,0,0,0,0,0,1,0,,,*\r");
}

TEST_F(ExportTest, TeamTotalsAndNamesAsJson) {
  // Parsed values are compared, so key order and spacing do not count. The batting average is a
  // whole number of thousandths: 9 hits in 30 at-bats give 300.
  const nlohmann::json totals = nlohmann::json::parse(Export({"--format", "json", "team-totals"}).out);
  EXPECT_EQ(totals, nlohmann::json::parse(R"([{"lastGameNumber": 3, "lastGameDate": "04/15/24",
      "totalInnings": 21, "totalAtBats": 30, "totalDoubles": 1, "totalTriples": 0,
      "totalHomeRuns": 1, "totalHits": 9, "totalRuns": 11, "totalRunsBattedIn": 4,
      "totalWalks": 2, "totalErrors": 1, "totalPassedBalls": 0, "totalHitsGivenUp": 10,
      "totalWildPitches": 1, "totalEarnedRunsOpp": 6, "battingAverage": 300,
      "earnedRunAverage": 3}])"));
  // The format name is accepted in capitals too. There are six rows, one for each pitcher number,
  // with an empty name where none is assigned.
  const nlohmann::json names = nlohmann::json::parse(Export({"--format", "JSON", "names"}).out);
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], nlohmann::json::parse(R"({"pitcherNumber": 1, "name": "Smith"})"));
  EXPECT_EQ(names[5], nlohmann::json::parse(R"({"pitcherNumber": 6, "name": ""})"));
}

TEST_F(ExportTest, PlayersAsJsonHoldFiguresAsNumbersAndRawKeepsTheStoredText) {
  const nlohmann::json players = nlohmann::json::parse(Export({"--format", "json", "players"}).out);
  ASSERT_EQ(players.size(), 3u);  // Pitcher.Ran before Catcher.Ran, in position order
  // The last row is the catcher's second game, whose totals cover both: 3 hits in 10 at-bats give
  // .3, and 7 total bases give .7.
  const nlohmann::json& second = players[2];
  EXPECT_EQ(second["position"], 2);
  EXPECT_EQ(second["positionName"], "Catcher");
  EXPECT_EQ(second["playerName"], "Ann Lee");
  EXPECT_EQ(second["totalAtBats"], 10);
  EXPECT_EQ(second["totalBases"], 7);
  EXPECT_DOUBLE_EQ(second["battingAverage"].get<double>(), 0.3);
  EXPECT_DOUBLE_EQ(second["sluggingPercent"].get<double>(), 0.7);

  const nlohmann::json raw = nlohmann::json::parse(Export({"--format", "json", "--raw", "players"}).out);
  // With --raw each field is a string of its stored width, blanks included, where the plain export
  // gives the number 10 or the name without its padding.
  EXPECT_EQ(raw[2]["totalAtBats"], " 10");
  EXPECT_EQ(raw[2]["battingAverage"], " .3 ");
  EXPECT_EQ(raw[2]["playerName"], "Ann Lee                  ");
}

TEST_F(ExportTest, TextsAreConvertedFromTheCodePage) {
  // 0x81 is u with diaeresis, 0xA4 n with tilde; the trailing zero bytes were never typed.
  data.Write("Pitcher1.Ran", stats_testing::PitcherRecords({{{0, "M\x81ller Pe\xA4" "a"}, {1, "1"}}}));
  // 0x94 is o with diaeresis. The r after it is no hexadecimal digit, so the escape ends there;
  // the a after \xA4 above would be taken into the escape, hence the literal split in two.
  data.Write("DralPtch.seq", "\"Bj\x94rk\",\"\",\"\",\"\",\"\",\"\"\r\n");
  const std::vector<std::string> lines = stats_testing::Lines(Export({"pitchers"}).out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].starts_with("1,Bj\u00f6rk,1,M\u00fcller Pe\u00f1a,1,")) << lines[1];
}

TEST_F(ExportTest, AllAsCsvWritesOneFilePerKindIntoTheFolder) {
  TempFolder out;
  // The folder season does not exist yet, so export has to make it.
  const stats_testing::Outcome result = Export({"--output", out.File("season"), "all"});
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* name : {"games.csv", "team-totals.csv", "players.csv", "pitchers.csv", "names.csv"})
    EXPECT_TRUE(out.Exists(std::string("season/") + name)) << name;
  // A file written as part of "all" holds the same bytes as that kind exported alone.
  EXPECT_EQ(out.Read("season/pitchers.csv"), Export({"pitchers"}).out);
}

TEST_F(ExportTest, AllAsJsonIsOneDocumentOfEveryKind) {
  const nlohmann::json all = nlohmann::json::parse(Export({"--format", "json", "all"}).out);
  // Inside the document the kind is called teamTotals, while the command line and the CSV file
  // name use team-totals.
  for (const char* kind : {"games", "teamTotals", "players", "pitchers", "names"}) EXPECT_TRUE(all.contains(kind));
  EXPECT_EQ(all["games"].size(), 3u);
}

TEST_F(ExportTest, ChangesNoFileOfTheFolder) {
  // Covers both ways of exporting everything, one document to standard output and several files to
  // another folder.
  const auto before = stats_testing::Snapshot(data);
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
  // CSV of "all" is several files, so it needs a folder to go to. The last case names the game
  // file in small letters in a folder without one: the name alone is enough for the refusal.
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
  // The refusal comes before the output is opened, so not even an empty file is left.
  EXPECT_FALSE(data.Exists("dralgame.dat"));
}

TEST(ExportEmpty, AnEmptyFolderGivesHeadersAndEmptyArrays) {
  TempFolder data;
  const stats_testing::Outcome csv = RunDralstat({"--dir", data.path(), "export", "games"});
  EXPECT_EQ(csv.status, 0);
  // The header line alone, without rows, and still status 0: an empty folder is no error.
  EXPECT_EQ(stats_testing::Lines(csv.out).size(), 1u);
  const nlohmann::json all =
      nlohmann::json::parse(RunDralstat({"--dir", data.path(), "export", "--format", "json", "all"}).out);
  // Every kind is there as an empty array, the names included, although a season with a names file
  // gives six rows.
  for (const auto& [kind, rows] : all.items()) EXPECT_TRUE(rows.empty()) << kind;
}

}  // namespace

namespace {

// Texts a spreadsheet would read as formulas, in a name and an opponent; figures beside them.
void WriteFormulaTexts(const TempFolder& data) {
  // Each name begins with another character that needs care: the four signs, a tab, and an
  // apostrophe that was there from the start.
  stats_testing::WriteNames(data, {"=1+2", "+1+2", "-Ann", "@home", "\tTab", "'-marked"});
  using namespace team;
  data.Write("DralGame.DAT", stats_testing::GameRecords({{{KeyName, "1"}, {OpponentName, "=HYPERLINK(\"x\")"},
                                                          {OurScore, "-3"}, {TheirScore, "+2"}}}));
}

TEST(ExportCsv, TextsThatLookLikeFormulasAreWrittenAsTextAndNumbersStayNumbers) {
  TempFolder data;
  WriteFormulaTexts(data);
  // An apostrophe in front makes a spreadsheet take the field as text. A name that already begins
  // with one gets a second, so that import can take one away and give back '-marked and not
  // -marked.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "export", "names"}).out,
            "pitcherNumber,name\r\n1,\"'=1+2\"\r\n2,\"'+1+2\"\r\n3,\"'-Ann\"\r\n4,\"'@home\"\r\n"
            "5,\u25cbTab\r\n6,\"''-marked\"\r\n");  // a stored tab is the glyph of its code, no tab
  const std::vector<std::string> games = stats_testing::Lines(RunDralstat({"--dir", data.path(), "export", "games"}).out);
  ASSERT_EQ(games.size(), 2u);
  // The sign alone does not make a text: -3 is a figure and stays bare, and +2 is written as 2.
  // The quotes inside the opponent's name are doubled, as CSV requires.
  EXPECT_TRUE(games[1].starts_with("1,1,,\"'=HYPERLINK(\"\"x\"\")\",-3,2,")) << games[1];
  // The stored texts, whole; a figure holding a number is still a number.
  const std::vector<std::string> raw =
      stats_testing::Lines(RunDralstat({"--dir", data.path(), "export", "--raw", "games"}).out);
  // The guard holds for stored text too: the apostrophe goes before the opponent while the padding
  // stays behind it. The figures keep their width of 4, so "+2" stands with its sign and two
  // blanks.
  EXPECT_TRUE(raw[1].starts_with("1,1    ,        ,\"'=HYPERLINK(\"\"x\"\")     \",-3  ,+2  ,")) << raw[1];
  // JSON has no formulas to fear.
  const nlohmann::json names = nlohmann::json::parse(RunDralstat({"--dir", data.path(), "export", "-f", "json", "names"}).out);
  EXPECT_EQ(names[0]["name"], "=1+2");
}

TEST(ExportCsv, TheByteOrderMarkWhenAsked) {
  TempFolder data, out;
  stats_testing::WriteSmallSeason(data);
  const std::string plain = RunDralstat({"--dir", data.path(), "export", "players"}).out;
  // The mark is three bytes in front; what follows must equal the plain export exactly.
  EXPECT_EQ(RunDralstat({"--dir", data.path(), "export", "--bom", "players"}).out, "\xEF\xBB\xBF" + plain);
  ASSERT_EQ(RunDralstat({"--dir", data.path(), "export", "--bom", "-o", out.File("all"), "all"}).status, 0);
  for (const char* name : {"games.csv", "team-totals.csv", "players.csv", "pitchers.csv", "names.csv"})
    EXPECT_TRUE(out.Read(std::string("all/") + name).starts_with("\xEF\xBB\xBF")) << name;
  // Asking for the mark with JSON is refused as a wrong command line, with status 2, and not
  // quietly ignored.
  const stats_testing::Outcome json = RunDralstat({"--dir", data.path(), "export", "--bom", "-f", "json", "games"});
  EXPECT_EQ(json.status, 2);
  EXPECT_NE(json.err.find("--bom is for CSV only"), std::string::npos);
}

TEST(Import, TakesBackWhatExportWroteMarksAndAll) {
  // The whole round is made twice, since import must cope with a byte order mark before the header
  // and with padded stored texts.
  for (const std::vector<std::string>& form : {std::vector<std::string>{"--bom"}, {"--raw"}}) {
    TempFolder data, csv, copy;
    stats_testing::WriteSmallSeason(data);
    // Written over the small season: the game file now holds one record and the names are the
    // awkward ones, while the player and pitcher files stay.
    WriteFormulaTexts(data);
    std::vector<std::string> args{"--dir", data.path(), "export", "-o", csv.File("season"), "all"};
    args.insert(args.end(), form.begin(), form.end());
    ASSERT_EQ(RunDralstat(args).status, 0);

    // The copy begins as an empty folder, which the names and totals need: import does not write
    // them over files already there.
    const stats_testing::Outcome imported = RunDralstat({"import", "-d", copy.path(), "all", csv.File("season")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find("dralstat: wrote DralGame.DAT (1 record from " + csv.File("season") + "/games.csv)\n"),
              std::string::npos)
        << imported.err;
    // These two text files must come back byte for byte; the record files are compared below
    // through what they export.
    EXPECT_EQ(copy.Read("DralPtch.seq"), data.Read("DralPtch.seq"));
    EXPECT_EQ(copy.Read("DralGame.seq"), data.Read("DralGame.seq"));
    const stats_testing::Outcome check = RunDralstat({"--dir", copy.path(), "check"});
    EXPECT_EQ(check.status, 0) << check.out;
    // Exporting the copy in the same form must give the CSV it was made from, so a field lost or
    // changed on either way would show.
    for (const char* kind : {"games", "players", "pitchers", "names", "team-totals"}) {
      std::vector<std::string> again{"--dir", copy.path(), "export", kind};
      again.insert(again.end(), form.begin(), form.end());
      EXPECT_EQ(RunDralstat(again).out, csv.Read(std::string("season/") + kind + ".csv")) << kind << form[0];
    }
    // Never over a file the folder holds.
    const auto before = stats_testing::Snapshot(copy);
    // The names are now in the copy, so the same import that worked as part of "all" must be
    // refused and leave the folder as it is.
    const stats_testing::Outcome again = RunDralstat({"import", "-d", copy.path(), "names", csv.File("season/names.csv")});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err,
              "dralstat: import: DralPtch.seq is in the folder already; import writes the names and the totals only "
              "into a folder without them, nothing was imported\n");
    EXPECT_EQ(stats_testing::Snapshot(copy), before);
  }
}

TEST(Import, RefusesARowThatDoesNotFitAndWritesNothing) {
  TempFolder data, csv;
  csv.Write("games.csv", "record,keyName,atBats\r\n1,1,10\r\n2,2,12345\r\n");
  const stats_testing::Outcome result = RunDralstat({"import", "-d", data.path(), "games", csv.File("games.csv")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "dralstat: import: " + csv.File("games.csv") +
                            ": line 3: atBats: \"12345\" is longer than the 4 characters of a figure\n"
                            "dralstat: import: 1 row refused; nothing was imported\n");
  // The good row was not written either: one refused row stops the whole import before it makes a
  // file.
  EXPECT_TRUE(data.Names().empty());
}

}  // namespace

namespace {

TEST(ExportPlayersByName, OneRowPerNameAcrossPositionsRatiosAsNumbers) {
  TempFolder data;
  stats_testing::WriteTeamSeason(data);
  const stats_testing::Outcome csv = RunDralstat({"-d", data.path(), "export", "players-by-name"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = stats_testing::Lines(csv.out);
  // The header and five names; a player seen at several positions still has one row.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0],
            "player,games,atBats,hits,doubles,triples,homeRuns,runs,runsBattedIn,walks,errors,battingAverage,"
            "onBasePercent,sluggingPercent,onBasePlusSlugging,positions\r");
  // 4 hits in 13 at-bats give 0.308; with 2 walks, 6 of 15 give 0.400. One double and one home run
  // make the 4 hits 8 bases, 8 / 13 = 0.615, and 0.400 + 0.615 = 1.015. Both positions share the
  // last field.
  EXPECT_EQ(lines[1], "Ann Lee,3,13,4,1,0,1,3,3,2,1,0.308,0.400,0.615,1.015,C/1B\r");
  EXPECT_EQ(lines[2], "Bo,1,0,0,0,0,0,0,0,1,0,,1.000,,,P\r");  // no at-bats: no average
  const nlohmann::json json = nlohmann::json::parse(RunDralstat({"-d", data.path(), "export", "-f", "json", "players-by-name"}).out);
  // A ratio without at-bats to divide by is null in JSON, where the CSV leaves the field empty; it
  // is not 0.
  EXPECT_EQ(json[1]["battingAverage"], nullptr);
  // The number is the rounded one, 0.308 and not 0.3076..., so both formats show the same figure.
  EXPECT_DOUBLE_EQ(json[0]["battingAverage"].get<double>(), 0.308);
}

}  // namespace
