#include "home_fixture.h"

namespace {

using namespace home_test;

// The menu's rows 8 to 25, whatever the season.
std::vector<Bytes> MenuRows() {
  return {CentredRow(" Press a Selection (1 - 9) or <Esc> to quit "),
          ScreenRow({}),
          ScreenRow({{20, "1 - Team Statistics (DralGame)"}}),
          ScreenRow({{20, "2 - Player Statistics (DralPlyr)"}}),
          ScreenRow({{20, "3 - Pitcher Statistics (DralPtch)"}}),
          ScreenRow({{20, "4 - Season Report on the Screen"}}),
          ScreenRow({{20, "5 - Print the Season Report"}}),
          ScreenRow({{20, "6 - Write the Season Page and Spreadsheets"}}),
          ScreenRow({{20, "7 - Check the Season's Files"}}),
          ScreenRow({{20, "8 - Back Up or Restore the Season"}}),
          ScreenRow({{20, "9 - Start a New Season"}}),
          CentredRow("Version 1.0.   Season records for a team manager"),
          kFrameBottom,
          "", "", "", "", ""};
}

// Three heading rows, the season's rows and the 18 of MenuRows make up the 25 of the screen, so
// seasonRows must hold exactly four; the tests index the result up to row 25.
std::vector<Bytes> Menu(const std::vector<Bytes>& seasonRows) {
  // Date and time are those the fixture sets, and the bars in columns 18 and 63 stand under the
  // joints of the frame's top.
  std::vector<Bytes> rows = {
      kFrameTop,
      ScreenRow({{3, "12-24-2026"}, {18, "\xBA"}, {19, "M A I N   S P O R T S   M A N A G E M E N T"},
                 {63, "\xBA"}, {68, "18:05:12"}}),
      kFrameBand};
  rows.insert(rows.end(), seasonRows.begin(), seasonRows.end());
  const std::vector<Bytes> menu = MenuRows();
  rows.insert(rows.end(), menu.begin(), menu.end());
  return rows;
}

TEST_F(HomeTest, WelcomePanel) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 12), Bytes(17, ' ') + "█░║" + Bytes(5, ' ') + "Welcome to  Sports Management " +
                                 Bytes(5, ' ') + "║░█");
  EXPECT_EQ(ShownRow(0, 23), Bytes(26, ' ') + "Press any key to continue...");
}

TEST_F(HomeTest, TheMenuShowsTheSeasonAtAGlance) {
  WriteGames(kSmallSeason);
  EXPECT_FALSE(Run());
  // Runs are 5 + 2 + 3 for and 3 + 4 + 3 against. 16 hits in 60 at-bats give .267, and 8 earned
  // runs over 27 innings, times 9, give 2.67.
  const std::vector<Bytes> expected = Menu({
      CentredRow("Won 1   Lost 1   Tied 1      Runs 10 for, 10 against"),
      CentredRow("Team batting average .267      Earned-run average 2.67"),
      CentredRow("Last game 06-15-26 against Owls: tied 3-3"),
      CentredRow("Next game 06-22-26 against Eagles"),
  });
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Row(r), expected[r - 1]) << "row " << r;
}

// The season is read once for the menu; a game posted while the user is on another screen (by
// a program of another terminal) shows when the menu comes back, and a file that returns to
// its old bytes is read again too.
TEST_F(HomeTest, TheGlanceFollowsTheFilesWhenTheMenuComesBack) {
  WriteGames({kSmallSeason[0]});
  Keys({"4"});
  Then([&] { WriteGames(kSmallSeason); });
  Keys({keys::kEsc, "4"});
  Then([&] { WriteGames({kSmallSeason[0]}); });
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(1, 4), CentredRow("Won 1   Lost 0   Tied 0      Runs 5 for, 3 against"));
  EXPECT_EQ(ShownRow(3, 4), CentredRow("Won 1   Lost 1   Tied 1      Runs 10 for, 10 against"));
  EXPECT_EQ(ShownRow(3, 6), CentredRow("Last game 06-15-26 against Owls: tied 3-3"));
  EXPECT_EQ(Row(4), CentredRow("Won 1   Lost 0   Tied 0      Runs 5 for, 3 against"));
}

TEST_F(HomeTest, AnEmptyFolderHasNoGamesYetAndGainsNoFile) {
  EXPECT_FALSE(Run());
  const std::vector<Bytes> expected = Menu({
      ScreenRow({}),
      CentredRow("No games yet"),
      ScreenRow({}),
      ScreenRow({}),
  });
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Row(r), expected[r - 1]) << "row " << r;
  EXPECT_TRUE(data.Names().empty());
}

TEST_F(HomeTest, TheFirstThreeChoicesStartTheirPrograms) {
  const struct {
    const char* key;
    const char* program;
  } cases[] = {{"1", "DralGame"}, {"2", "DralPlyr"}, {"3", "DralPtch"}};
  for (const auto& c : cases) {
    AddProgram(c.program);
    Keys({c.key});
    EXPECT_TRUE(Run()) << c.key;
    ASSERT_EQ(backend.execs.size(), 1u) << c.key;
    EXPECT_EQ(backend.execs[0], programs.File(c.program));
    // The program started knows it came from the home screen, and so does DralMain when it is
    // started again along the transfers.
    EXPECT_EQ(backend.passedOn["DRAL_FROM_HOME"], "1");
    backend.execs.clear();
    backend.passedOn.clear();
    Restart();
  }
}

TEST_F(HomeTest, AMissingProgramIsFileNotFoundAndTheMenuComesBack) {
  // The welcome panel's key comes before these, so screen 2 follows the 1 and screen 3 follows the
  // x that dismisses the message.
  Keys({"1", "x", "0"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(2, 22), MessageRow("File not found"));
  EXPECT_EQ(ShownRow(3, 10), ScreenRow({{20, "1 - Team Statistics (DralGame)"}}));
  // A key that is no choice is answered in the box; the menu stays.
  EXPECT_EQ(Row(22), MessageRow("Press 1 - 9  or <Esc>"));
  EXPECT_TRUE(backend.execs.empty());
}

TEST_F(HomeTest, EscAsksThenSaysFarewellAndEnds) {
  Keys({keys::kEsc, "x", "N", keys::kEsc, keys::kEsc, "4", keys::kEsc, keys::kEsc, "y"});
  EXPECT_TRUE(Run());
  const Bytes question = CentredLine("Leave Sports Management? (Y/N)");
  EXPECT_EQ(ShownRow(2, 22), question);
  // Another key is no answer: the bell, the question stays.
  EXPECT_EQ(ShownRow(3, 22), question);
  EXPECT_EQ(backend.bells, 1);
  // N, and Esc, go back to the menu as it was.
  EXPECT_EQ(ShownRow(4, 22), "");
  EXPECT_EQ(ShownRow(4, 10), ScreenRow({{20, "1 - Team Statistics (DralGame)"}}));
  EXPECT_EQ(ShownRow(5, 22), question);
  EXPECT_EQ(ShownRow(6, 22), "");
  // The menu's keys work again after it.
  EXPECT_EQ(FirstShown("S E A S O N   R E P O R T"), 7);
  EXPECT_EQ(ShownRow(9, 22), question);
  EXPECT_EQ(Screen(), Bytes(24, '\n'));
}

// Back from a program the home screen started, the menu shows at once: no second welcome.
TEST_F(HomeTest, AReturnFromAProgramShowsTheMenuAtOnce) {
  WriteGames(kSmallSeason);
  backend.passedOn["DRAL_FROM_HOME"] = "1";
  backend.Type(keys::kEsc);
  backend.Type("Y");
  EXPECT_TRUE(RunProgram(home::RunDralMain));
  ASSERT_FALSE(backend.screenAtKey.empty());
  const Bytes first = backend.screenAtKey[0];
  EXPECT_EQ(first.find("Welcome"), Bytes::npos) << first;
  EXPECT_NE(first.find("M A I N   S P O R T S   M A N A G E M E N T"), Bytes::npos) << first;
  EXPECT_NE(first.find("Last game 06-15-26 against Owls: tied 3-3"), Bytes::npos) << first;
}

}  // namespace
