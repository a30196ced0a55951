/*
 * Runs the pitcher program from its welcome panel into the main menu and checks how the menu
 * answers keys, hands over to sibling programs and reports errors. Keys are queued first and Run
 * plays them: it returns true when the program ended or handed over, and false when it was left
 * waiting for a key. Screens are kept by the key read on them, so index 0 is the welcome panel and
 * index 1 the first menu. Transfers are recorded by the backend, which lets a test look at the
 * chosen path afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

class StartupMenuTest : public PitcherTest {
 protected:
  // The file gets execute permission so that it stands as a program in the folder. Its content
  // does not matter, because the tests look only at the path the backend recorded.
  void AddProgram(testing_support::TempFolder& folder, const std::string& name) {
    folder.Write(name, "#!/bin/sh\n");
    chmod(folder.File(name).c_str(), 0755);
  }
};

const Bytes kFrameTop = "╔════════════════╦════════════════════════════════════════════╦════════════════╗";
const Bytes kFrameBand = "╠════════════════╩════════════════════════════════════════════╩════════════════╣";
const Bytes kFrameBottom = "╚══════════════════════════════════════════════════════════════════════════════╝";

TEST_F(StartupMenuTest, WelcomePanel) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(0, 12), Bytes(17, ' ') + "█░║" + Bytes(7, ' ') + "Welcome to  Pitcher Stats " +
                                 Bytes(7, ' ') + "║░█");
  EXPECT_EQ(ShownRow(0, 8).substr(0, 20), Bytes(17, ' ') + "█");
  EXPECT_EQ(ShownRow(0, 23), Bytes(26, ' ') + "Press any key to continue...");
  // No pitcher file is opened before a pitcher is selected.
  for (int p = 1; p <= 6; ++p) EXPECT_FALSE(data.Exists(pitcher::PitcherFileName(p)));
}

TEST_F(StartupMenuTest, MainMenuRows) {
  // A fixed clock makes the date and time in row 2 predictable: 07/04/26 and 13:05:09.
  backend.SetTime({2026, 7, 4, 13, 5, 9, 0});
  backend.Type("x");
  backend.Pause(10);  // the header is written after the menu's first poll
  backend.Type("x");
  EXPECT_FALSE(RunProgram(pitcher::RunDralPtch));
  const std::vector<Bytes> expected = {
      kFrameTop,
      ScreenRow({{6, "07/04/26"}, {18, "\xBA"}, {21, " P I T C H I N G   S T A T S   M E N U "},
                 {63, "\xBA"}, {68, "13:05:09"}}),
      kFrameBand,
      ScreenRow({{12, " Press a Selection number  (1 - 8 ) or Press <ESC> to quit"}}),
      ScreenRow({{9, " First, You must select number of pitcher for entry or viewing. "}}),
      ScreenRow({}),
      ScreenRow({{10, " 1 - Review, initiate or change pitcher number assignments."}}),
      ScreenRow({{10, " 2 - Go to Select pitcher file menu. "}}),
      ScreenRow({{10, " 3 - Enter current game data on selected pitcher. "}}),
      ScreenRow({{10, " 4 - View or Print Statistics on individual Pitchers"}}),
      ScreenRow({{10, " 5 - View or Print Pitching Stats on all Game Appearances."}}),
      ScreenRow({{10, " 6 - Go to Team Statistics Module"}}),
      ScreenRow({{10, " 7 - Go to Main Sports Management Module"}}),
      ScreenRow({{10, " 8 - Go to Players Statistics Module"}}),
      ScreenRow({}),
      ScreenRow({{13, "Use item #2 in every case to select pitcher for viewing."}}),
      ScreenRow({{14, "Pitcher's number must be selected prior to data entry."}}),
      ScreenRow({}),
      ScreenRow({}),
      kFrameBottom,
      ScreenRow({{17, "Version 1.0.   Season records for a team manager"}}, false),
      ScreenRow({{15, "Team, player and pitcher figures kept game by game."}}, false),
      "", "", ""};
  // Screen rows count from 1 and the vector from 0. Rows 21 and 22 lie below the frame's bottom
  // edge in row 20, hence the false passed for them above.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(ShownRow(1, r), expected[r - 1]) << "row " << r;
  EXPECT_FALSE(con->screen().cursorVisible);
}

TEST_F(StartupMenuTest, KeysWithoutAChoiceAreRefusedAndTheDismissingKeyIsNotActedOn) {
  testing_support::TempFolder folder;
  // With DralGame present a 6 acted on by the menu would transfer, so the empty execs list below
  // proves that the key only dismissed the message.
  AddProgram(folder, "DralGame");
  con = std::make_unique<console::Console>(backend, printer, data.path(), folder.path());
  for (const Bytes& key : {keys::kUp, Bytes("a"), Bytes("9"), keys::kF1, Bytes("0")}) {
    // Cleared so that screen numbers start again at 0 for this key: 0 is the welcome panel, 1 the
    // refused key, 2 the message on which the 6 is read.
    backend.screenAtKey.clear();
    script = {key, "6"};
    EXPECT_FALSE(Run()) << "the 6 dismissing the message must not transfer";
    EXPECT_TRUE(backend.execs.empty());
    EXPECT_EQ(ShownRow(2, 22), MessageRow("Press 1 - 8  or <LETTER> of selection"));
    // The items stay; the version and credit lines are gone until the menu is drawn again.
    EXPECT_EQ(Row(7), ScreenRow({{10, " 1 - Review, initiate or change pitcher number assignments."}}));
    EXPECT_EQ(Row(21), "");
    EXPECT_EQ(Row(22), "");
    Restart();
    // Built again after Restart so that the next key also runs with the folder that holds
    // DralGame.
    con = std::make_unique<console::Console>(backend, printer, data.path(), folder.path());
  }
}

TEST_F(StartupMenuTest, EscClosesEverythingAndEndsOnAClearedScreen) {
  Select("2");
  Keys({keys::kEsc});
  EXPECT_TRUE(Run());
  // Twenty-five empty rows joined by 24 line ends.
  EXPECT_EQ(Screen(), Bytes(24, '\n'));
  EXPECT_FALSE(con->files().IsOpen(2));
}

TEST_F(StartupMenuTest, TransfersFindTheSiblingInAnyLetterCase) {
  const struct {
    const char* key;
    // The name as it stands on disk. The same key must find it in different spellings, and the
    // path handed over must carry the disk's spelling, not the program's own.
    const char* program;
  } cases[] = {{"6", "DralGame"}, {"6", "dralgame"}, {"7", "DRALMAIN"}, {"8", "DralPlyr"}, {"8", "dralplyr"}};
  for (const auto& c : cases) {
    testing_support::TempFolder folder;
    AddProgram(folder, c.program);
    con = std::make_unique<console::Console>(backend, printer, data.path(), folder.path());
    backend.execs.clear();
    script.clear();
    Select("4");
    Keys({c.key});
    EXPECT_TRUE(Run()) << c.key;
    ASSERT_EQ(backend.execs.size(), 1u);
    EXPECT_EQ(backend.execs[0], folder.File(c.program));
    // The selected pitcher's file is closed before the other program takes over.
    EXPECT_FALSE(con->files().IsOpen(4));
  }
}

TEST_F(StartupMenuTest, AMissingSiblingIsFileNotFoundAndTheSelectedPitcherStaysOpen) {
  WritePitcher(3, {Pitching("1", {{TotalInnings, " 7"}})});
  Select("3");
  Keys({"8", "y"});
  AddGame({"2", "Ann", "1", "2", "", "", "", "", ""});
  EXPECT_FALSE(Run());
  // Welcome is 0, selecting pitcher 3 takes the 2, the 3 and Enter as 1 to 3, the 8 is 4, so the y
  // is read on the message at 5.
  const std::size_t message = 5;
  EXPECT_EQ(ShownRow(message, 22), MessageRow("File not found"));
  // The menu is drawn afresh, frame included, and works on pitcher 3's file, open again.
  EXPECT_EQ(ShownRow(message + 1, 1), kFrameTop);
  EXPECT_EQ(ShownRow(message + 1, 21), ScreenRow({{17, "Version 1.0.   Season records for a team manager"}}, false));
  EXPECT_TRUE(con->files().IsOpen(3));
  const Bytes file = ReadPitcher(3);
  ASSERT_EQ(file.size(), 120u);
  // The 7 innings stored plus the 2 just entered, which shows that the new game was built on
  // pitcher 3's own last record.
  EXPECT_EQ(RecordOf(file, 2).Get(TotalInnings), " 9 ");
}

TEST_F(StartupMenuTest, EntryAndBrowsingNeedASelectedPitcher) {
  Keys({"3", "x", "4", "x"});
  EXPECT_FALSE(Run());
  // The x keys are the third and fifth read, counting the welcome key, so the messages stand on
  // screens 2 and 4.
  for (std::size_t n : {2u, 4u}) EXPECT_EQ(ShownRow(n, 22), MessageRow("Use item #2 first to select a pitcher"));
  // The key dismissing the message is not typed anywhere; nothing is written.
  EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  for (int p = 1; p <= 6; ++p) EXPECT_FALSE(data.Exists(pitcher::PitcherFileName(p)));
}

TEST_F(StartupMenuTest, DiskFaultsAreReportedAndTheWriteRetried) {
  const struct {
    int error;
    const char* message;
  } cases[] = {
      {console::kDiskFull, "Disk full - Change disks and"},
      {console::kPermissionDenied, "Disk is write-protected - change disk and"},
      {console::kDiskNotReady, "Drive not ready - Put a disk in drive, close door and"},
      {console::kDiskMediaError, "Disk is faulty - replace disk and"},
  };
  for (const auto& c : cases) {
    Restart();
    // Emptied for each fault, so that a record saved in the previous round cannot be counted in
    // this one.
    data.Write("Pitcher1.Ran", "");
    // Armed before Run and met by the first record write. The fault does not repeat, so the write
    // tried again after the message succeeds.
    con->InjectFault(console::Operation::WriteRecord, c.error);
    Select("1");
    AddGame({"5", "Bo", "1", "3", "", "", "", "", ""});
    // The key that dismisses the message, after the confirmation's Y.
    Keys({"k"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow(c.message));
    const Bytes file = ReadPitcher(1);
    // One record of 60 bytes: the retry neither lost the game nor stored it twice.
    ASSERT_EQ(file.size(), 60u) << c.message;
    EXPECT_EQ(RecordOf(file, 1).Get(GameNumber), "5  ");
    EXPECT_NE(Row(7).find("1 - Review"), Bytes::npos);
  }
}

TEST_F(StartupMenuTest, AnErrorTheTrapDoesNotKnowEndsTheProgram) {
  WritePitcher(2, {Pitching("1")});
  // This error has no message of its own, unlike the four disk faults above, so it must leave Run
  // as an exception rather than bring the menu back.
  con->InjectFault(console::Operation::ReadRecord, console::kBadFileNumber);
  Select("2");
  Keys({"4", keys::kEnter});
  EXPECT_THROW(Run(), console::BasicError);
}

}  // namespace
