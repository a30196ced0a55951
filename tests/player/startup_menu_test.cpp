/*
 * Plays scripted keys into the player program on a headless console and compares screen rows, open
 * files and started programs with the expected ones. Select, Keys and Text queue the input and Run
 * plays it; Row then gives the last screen, ShownRow the one standing when a numbered key was
 * read. Read 0 is the key that leaves the welcome panel, which the fixture supplies. Run returns
 * true when the program ended and false when it was still waiting as the script ran out.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

// Columns count from 1 and an odd blank falls to the right: 33 characters leave 47 blanks, 47 / 2
// is 23, so the text starts in column 24. The text must fit in 80 columns, since the subtraction
// is unsigned and would wrap.
std::pair<int, Bytes> Centred(const Bytes& text) {
  return {static_cast<int>(80 - text.size()) / 2 + 1, text};
}

class StartupMenuTest : public PlayerTest {};

TEST_F(StartupMenuTest, WelcomePanel) {
  EXPECT_FALSE(Run());
  // The panel spans columns 18 to 63: two blocks around 44 shades make 46, and on row 12 three
  // edge characters start at 18 and three at 61.
  const Bytes blocks = testing_support::Repeat("\xDB", 46), shades = testing_support::Repeat("\xB0", 44);
  EXPECT_EQ(ShownRow(0, 8), ScreenRow({{18, blocks}}, false));
  EXPECT_EQ(ShownRow(0, 9), ScreenRow({{18, "\xDB" + shades + "\xDB"}}, false));
  EXPECT_EQ(ShownRow(0, 12), ScreenRow({{18, "\xDB\xB0\xBA"}, Centred("Welcome to Individual Statistics "),
                                        {61, "\xBA\xB0\xDB"}}, false));
  EXPECT_EQ(ShownRow(0, 23), ScreenRow({Centred("Press any key to continue...")}, false));
  EXPECT_EQ(ShownRow(0, 2), "");  // no clock on the panel
  EXPECT_FALSE(con->screen().cursorVisible);
}

TEST_F(StartupMenuTest, MainMenuRows) {
  backend.SetTime({2026, 7, 4, 13, 5, 9, 0});
  EXPECT_FALSE(Run());
  const Bytes title = "B A S E B A L L / S O F T B A L L  M E N U";
  // Rows come back as UTF-8, where this corner takes three bytes.
  EXPECT_EQ(Row(1).substr(0, 3), "╔");
  EXPECT_EQ(Row(2), ScreenRow({{6, "07/04/26"}, {18, "\xBA"}, Centred(title), {63, "\xBA"}, {68, "13:05:09"}}));
  EXPECT_EQ(Row(4), ScreenRow({Centred(" Press a Selection (1 - 7 ) or Press <ESC> to quit")}));
  EXPECT_EQ(Row(5), ScreenRow({Centred(" Menu Choice #1 must be used to select or change position played.")}));
  EXPECT_EQ(Row(6), ScreenRow({Centred(" Selection must be made prior to using choices 2 - 5 ")}));
  const char* items[] = {
      " 1 - Select Player Position for data entry or viewing. ",
      " 2 - Enter and edit as you enter, Game Hit and Field Stats. ",
      " 3 - View or Print Statistics on individual Players.",
      " 4 - Print All Statistics for each game to date",
      " 5 - Go to Team Statistics Module",
      " 6 - Go to Main Sports Management Module",
      " 7 - Go to Pitcher Statistics Module",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Row(8 + i), ScreenRow({{10, items[i]}})) << i;
  EXPECT_EQ(Row(15), ScreenRow({}));
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: "}}));
  EXPECT_EQ(Row(20).substr(0, 3), "╚");
  EXPECT_FALSE(con->screen().cursorVisible);
}

TEST_F(StartupMenuTest, OtherKeysGiveTheMessageAndTheMenuStays) {
  // The program has to exist, or an empty list of started programs would not prove that "5" was
  // not taken as a choice.
  AddProgram("DralGame");
  Keys({"x", "5", "0", "8", "a"});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(backend.execs.empty());  // "5" only dismissed the message
  EXPECT_EQ(ShownRow(2, 22), MessageRow("Press 1 - 7  or <LETTER> of selection"));
  // "x", "0" and "a" are refused at the menu with one tone apiece, while "5" and "8" are spent on
  // dismissing the message before them.
  EXPECT_EQ(backend.tones.size(), 3u);
  EXPECT_EQ(Row(22), MessageRow("Press 1 - 7  or <LETTER> of selection"));
  EXPECT_EQ(ShownRow(3, 8), ScreenRow({{10, " 1 - Select Player Position for data entry or viewing. "}}));
}

TEST_F(StartupMenuTest, EscClosesEverythingAndEnds) {
  Select(3);
  Keys({keys::kEsc});
  EXPECT_TRUE(Run());
  EXPECT_FALSE(con->files().IsOpen(3));
  EXPECT_EQ(Screen().find_first_not_of(" \n"), Bytes::npos);
}

TEST_F(StartupMenuTest, SelectionScreen) {
  Keys({"1"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find(" F I L E  S E L E C T I O N   M E N U "), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({Centred(" Select one of the following numbers to designate Position played.")}));
  // Position p stands on row p + 5, so position 12 is on row 17.
  EXPECT_EQ(Row(6), ScreenRow({{10, " 1 - Selects the Pitcher position."}}));
  EXPECT_EQ(Row(7), ScreenRow({{10, " 2 - Selects the Catcher position."}}));
  EXPECT_EQ(Row(12), ScreenRow({{10, " 7 - Selects the Left Fielder position."}}));
  EXPECT_EQ(Row(17), ScreenRow({{10, " 12 - Selects the Third Utility position."}}));
  EXPECT_EQ(Row(19), ScreenRow({{10, " SELECT POSITION NUMBER:?"}}));
}

TEST_F(StartupMenuTest, ChoosingAPositionOpensItsFileAndNamesItOnTheMenu) {
  const struct {
    int position;
    const char* name;
  } cases[] = {{6, "Short Stop"}, {1, "Pitcher"}, {12, "Utility #3"}};
  for (const auto& c : cases) {
    Restart();
    Select(c.position);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: " + Bytes(c.name)}})) << c.position;
    // Nothing wrote this file beforehand: choosing a position creates it when it is absent.
    EXPECT_TRUE(data.Exists(FileOf(c.position)));
    EXPECT_TRUE(con->files().IsOpen(c.position));
    EXPECT_EQ(con->screen().cursorShape.first, 11);  // the normal cursor after opening
  }
}

TEST_F(StartupMenuTest, AWordAtThePromptIsRedoneFromStart) {
  Keys({"1"});
  Text("six");
  Keys({keys::kEnter});
  Text("6");
  Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown("Redo from start"), 0);
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Short Stop"}}));
}

TEST_F(StartupMenuTest, ANumberOutsideOneToTwelveKeepsThePositionAsItWas) {
  WritePosition(2, {Player("1"), Player("2")});
  Select(2);
  for (const char* typed : {"13", "", "0", "-1"}) {
    Keys({"1"});
    Text(typed);
    Keys({keys::kEnter, "z"});
  }
  Keys({"3"});
  EXPECT_FALSE(Run());
  // Select(2) takes reads 1 to 3, and "1", "1", "3" and Enter take 4 to 7, so the message about 13
  // is first up at read 8.
  EXPECT_EQ(FirstShown(MessageRow("Position number must be 1 - 12")), 8);
  // Still the catcher's file, open and indexed: the view shows its two records.
  EXPECT_TRUE(con->files().IsOpen(2));
  EXPECT_NE(Row(4).find("Record Number: 1 of 2"), Bytes::npos);
  // Opening creates a file, so this one would exist if 13 had been pulled back to position 12.
  EXPECT_FALSE(data.Exists("Utility3.Ran"));
}

TEST_F(StartupMenuTest, EnteringAndViewingNeedAPosition) {
  Keys({"2", "z", "3", "z"});
  EXPECT_FALSE(Run());
  // The choices are reads 1 and 3, so their messages are up at reads 2 and 4.
  for (std::size_t key : {2u, 4u})
    EXPECT_EQ(ShownRow(key, 22), MessageRow("Use choice #1 first to select a position")) << key;
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: "}}));
  for (int p = 1; p <= kPositionCount; ++p) EXPECT_FALSE(data.Exists(FileOf(p))) << p;
}

TEST_F(StartupMenuTest, TransfersCloseTheFileAndStartTheSiblingByName) {
  const struct {
    const char* key;
    const char* program;
  } cases[] = {{"5", "DralGame"}, {"6", "DralMain"}, {"7", "DralPtch"}};
  for (const auto& c : cases) {
    Restart();
    AddProgram(c.program);
    backend.execs.clear();
    Select(4);
    Keys({c.key});
    EXPECT_TRUE(Run()) << c.key;
    ASSERT_EQ(backend.execs.size(), 1u);
    EXPECT_EQ(backend.execs[0], programs.File(c.program));
    EXPECT_FALSE(con->files().IsOpen(4));
  }
}

TEST_F(StartupMenuTest, AMissingSiblingIsFileNotFoundAndThePositionIsReopened) {
  WritePosition(9, {Player("4"), Player("5"), Player("6")});
  Select(9);
  // No program was added, so "7", read 4, fails and its message is up at read 5. "z" dismisses it,
  // and "3", read 6, meets the menu drawn again.
  Keys({"7", "z", "3"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(5, 22), MessageRow("File not found"));
  EXPECT_EQ(ShownRow(6, 16), ScreenRow({{10, " Position selected for viewing is: Right Field"}}));
  EXPECT_EQ(ShownRow(6, 1).substr(0, 3), "╔");
  EXPECT_TRUE(con->files().IsOpen(9));
  EXPECT_NE(Row(4).find("Record Number: 1 of 3"), Bytes::npos);
}

}  // namespace
