/*
 * Runs DralGame on a headless console from its welcome panel through the menu to the ways out of
 * it. Keys are queued on the backend before Run(), which returns false when the program is left
 * waiting for more and true when it ends or hands over to another program. Key 0 dismisses the
 * welcome panel, so ShownAtKey(0) is that panel and ShownAtKey(1) the menu. A test that runs the
 * program again first puts a new Console in con, while the backend and the data folder carry over.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/headless_fixture.h"
#include "season/game_record.h"
#include "team/game_state.h"

namespace {

using console::Bytes;
namespace keys = console::keys;

Bytes GameRecordBytes(const Bytes& key) {
  team::GameRecord r;
  r.ClearFields();
  r.Set(team::KeyName, key);
  r.bytes[129] = ' ';
  return r.bytes;
}

// Records stand end to end with no separator and have the keys "1" up to the count; a count of 0
// gives an empty file.
Bytes GameFile(int records) {
  Bytes file;
  for (int n = 1; n <= records; ++n) file += GameRecordBytes(std::to_string(n));
  return file;
}

// A line of the totals file with every number zero and the text empty, ended by CR LF. A newly
// written totals file is 18 of these.
const Bytes kZeroTotalsLine = "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

Bytes Repeat(const Bytes& line, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

class DralGameTest : public testing_support::HeadlessTest {
 protected:
  // ShownAtKey depends on this: it reads the screens the backend keeps for each key, so recording
  // is turned on before any run.
  DralGameTest() { backend.recordScreens = true; }
  bool Run() { return RunProgram(team::RunDralGame); }
  // Rows of the screen as it was shown when the program read its nth key (from 0).
  std::vector<Bytes> ShownAtKey(std::size_t n) const {
    // Rows count from 0 here but from 1 in Row(), so element 17 is screen row 18. The last row has
    // no newline after it: find gives npos, and substr takes what is left.
    std::vector<Bytes> rows;
    const Bytes& dump = backend.screenAtKey.at(n);
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = dump.find('\n', start);
      rows.push_back(dump.substr(start, end - start));
      if (end == Bytes::npos) break;
      start = end + 1;
    }
    return rows;
  }
  // A stand-alone script is enough, since the headless backend only notes which program would be
  // started. The mode makes it executable, which a newly written file normally is not.
  void AddProgram(const std::string& name) {
    programs.Write(name, "#!/bin/sh\n");
    chmod(programs.File(name).c_str(), 0755);
  }
};

TEST_F(DralGameTest, WelcomePanelOverAnEmptyFileWritesTheZeroTotals) {
  backend.Type("x");
  EXPECT_FALSE(Run());
  const auto shown = ShownAtKey(0);
  // The block character takes several bytes in UTF-8, so Bytes(46, c) cannot repeat it and a loop
  // appends it. The panel is 46 columns wide from column 18; the next row fits as 2 + 42 + 2.
  EXPECT_EQ(shown[7], Bytes(17, ' ') + [] { Bytes s; for (int i = 0; i < 46; ++i) s += "█"; return s; }());
  EXPECT_EQ(shown[8], Bytes(17, ' ') + "█░" + [] { Bytes s; for (int i = 0; i < 42; ++i) s += "░"; return s; }() + "░█");
  EXPECT_EQ(shown[11], Bytes(17, ' ') + "█░║" + Bytes(6, ' ') + "Welcome to  Team Statistics " +
                           Bytes(6, ' ') + "║░█");
  EXPECT_EQ(shown[17], Bytes(17, ' ') + "There are no records in the DralGame.DAT file");
  EXPECT_EQ(shown[22], Bytes(26, ' ') + "Press any key to continue...");
  EXPECT_EQ(data.Read("DralGame.DAT"), "");
  EXPECT_EQ(data.Read("DralGame.seq"), Repeat(kZeroTotalsLine, 18));
}

TEST_F(DralGameTest, IndexingLineShowsTheRecordCount) {
  const struct {
    int records;
    Bytes trailing;
    const char* row18;
  } cases[] = {
      {1, "", "            1 records in DralGame.DAT have been sorted and indexed"},
      {12, "", "            12 records in DralGame.DAT have been sorted and indexed"},
      {3, Bytes(77, 'z'), "            3 records in DralGame.DAT have been sorted and indexed"},
  };
  // The 77 trailing bytes are less than one record and are not counted, so that file still shows
  // 3. The totals hold text that is no totals line, to show that startup leaves them alone when
  // there are records.
  for (const auto& c : cases) {
    data.Write("DralGame.DAT", GameFile(c.records) + c.trailing);
    data.Write("DralGame.seq", "totals are left alone");
    // Screens add up over runs; without this, ShownAtKey(0) would be the first case's panel again.
    backend.screenAtKey.clear();
    backend.Type("x");
    Run();
    EXPECT_EQ(ShownAtKey(0)[17], c.row18) << c.records;
    EXPECT_EQ(data.Read("DralGame.seq"), "totals are left alone");
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
  }
}

// Records past the most the index holds are not shown; the welcome panel says so inside its
// frame, under the welcome text.
TEST_F(DralGameTest, AFileLongerThanTheIndexSaysTheRestAreNotShown) {
  const Bytes panelRow = Bytes(17, ' ') + "█░║" + Bytes(40, ' ') + "║░█";
  const struct {
    int records;
    Bytes row13;
  } cases[] = {
      {32767, panelRow},
      {32768, Bytes(17, ' ') + "█░║ Only the first 32767 records are shown ║░█"},
      {40000, Bytes(17, ' ') + "█░║ Only the first 32767 records are shown ║░█"},
  };
  // One record repeated will do, because the count is of records and not of different keys. At
  // 32767 the panel row stays blank; one more brings the notice, while the indexed count stays
  // 32767 and the file keeps its full length.
  const Bytes one = GameRecordBytes("1");
  for (const auto& c : cases) {
    data.Write("DralGame.DAT", Repeat(one, c.records));
    data.Write("DralGame.seq", Repeat(kZeroTotalsLine, 18));
    backend.screenAtKey.clear();
    backend.Type("x");
    Run();
    const auto shown = ShownAtKey(0);
    EXPECT_EQ(shown[10], panelRow) << c.records;
    EXPECT_EQ(shown[12], c.row13) << c.records;
    EXPECT_EQ(shown[17], "            32767 records in DralGame.DAT have been sorted and indexed") << c.records;
    EXPECT_EQ(data.Read("DralGame.DAT").size(), static_cast<std::size_t>(c.records) * team::kGameRecordLength);
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
  }
}

TEST_F(DralGameTest, MainMenuRows) {
  data.Write("DralGame.DAT", GameFile(12));
  backend.SetTime({2026, 7, 4, 13, 5, 9, 0});
  backend.Type("x");
  backend.Pause(10);  // the header is written after the menu's first poll
  backend.Type("x");
  Run();
  // Pauses are not counted as keys, so index 1 is the second "x", read after the header was
  // written. All 25 rows are compared, so stray text anywhere fails the test.
  const auto s = ShownAtKey(1);
  const std::vector<Bytes> expected = {
      "╔════════════════╦════════════════════════════════════════════╦════════════════╗",
      "║ 07-04-2026     ║   T E A M  S T A T I S T I C S  M E N U    ║    13:05:09    ║",
      "╠════════════════╩════════════════════════════════════════════╩════════════════╣",
      "║                There are 12 records in the DralGame.DAT file                 ║",
      "║                          Press a Selection (1 - 8)                           ║",
      "║                             Press <Esc> to quit                              ║",
      "║                                                                              ║",
      "║                  1 - Post Data on Last game.                                 ║",
      "║                  2 - View, Print or Mark a Game Record for Deletion.         ║",
      "║                  3 - List all Game Stats on Printer.                         ║",
      "║                  4 - View or Print Cumulative Statistics.                    ║",
      "║                  5 - Delete a marked record.                                 ║",
      "║                  6 - Kill a DOS file.                                        ║",
      "║                  7 - Go to Individual statistics Module.                     ║",
      "║                  8 - Go to Pitcher Statistics Module.                        ║",
      "║                  9 - Return to Main Program                                  ║",
      "║                                                                              ║",
      "║               Version 1.0.   Season records for a team manager               ║",
      "║             Team, player and pitcher figures kept game by game.              ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
      "", "", "", "", ""};
  EXPECT_EQ(s, expected);
  EXPECT_TRUE(con->screen().cursorVisible == false);
}

TEST_F(DralGameTest, OtherKeysAreRefusedAndTheDismissingKeyIsNotActedOn) {
  data.Write("DralGame.DAT", GameFile(2));
  // With DralMain there to be started, an empty execs proves that "9" was not acted on; without it
  // the list would be empty either way.
  AddProgram("DralMain");
  for (const char* key : {"x", "0", "9"}) backend.Type(key);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(backend.execs.empty());  // "9" only dismissed the message
  const auto shown = ShownAtKey(2);
  EXPECT_EQ(shown[21], Bytes(9, ' ') + "│           Press 1 - 8  or <LETTER> of selection" + Bytes(12, ' ') + "│");
  EXPECT_EQ(backend.tones.size(), 1u);
  EXPECT_EQ(Row(21), "");  // cleared after the message, the menu not redrawn
}

TEST_F(DralGameTest, ViewAndTotalsNeedRecords) {
  for (const char* key : {"x", "2", "v", "4", "c"}) backend.Type(key);
  EXPECT_FALSE(Run());
  // Keys 2 and 4 are "v" and "c", each read while the message for the choice before it is showing.
  for (std::size_t n : {2u, 4u})
    EXPECT_EQ(ShownAtKey(n)[21], Bytes(9, ' ') + "│       There are no records in the DralGame.DAT file        │");
}

TEST_F(DralGameTest, TransfersFindTheSiblingInAnyLetterCase) {
  const struct {
    const char* key;
    const char* program;
  } cases[] = {{"7", "dralplyr"}, {"g", "DRALPLYR"}, {"8", "DralPtch"}, {"r", "dralptch"}, {"9", "DRALMAIN"}};
  for (const auto& c : cases) {
    // A new folder for each case leaves a single spelling to be found, and the path started must
    // have the file's own spelling, not the program's.
    testing_support::TempFolder folder;
    folder.Write(c.program, "#!/bin/sh\n");
    chmod(folder.File(c.program).c_str(), 0755);
    con = std::make_unique<console::Console>(backend, printer, data.path(), folder.path());
    backend.execs.clear();
    backend.Type("x");
    backend.Type(c.key);
    EXPECT_TRUE(Run()) << c.key;
    ASSERT_EQ(backend.execs.size(), 1u);
    EXPECT_EQ(backend.execs[0], folder.File(c.program));
    // The game file is closed before the other program takes over.
    EXPECT_FALSE(con->files().IsOpen(team::kGameChannel));
  }
}

TEST_F(DralGameTest, AMissingProgramIsFileNotFoundAndTheMenuStillWorks) {
  data.Write("DralGame.DAT", GameFile(3));
  // "7" fails, "y" dismisses the message and "z" is read at the redrawn menu, so the message is at
  // index 2 and the menu at 3.
  for (const char* key : {"x", "7", "y", "z"}) backend.Type(key);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownAtKey(2)[21], Bytes(9, ' ') + "│" + Bytes(23, ' ') + "File not found" + Bytes(23, ' ') + "│");
  // The game file is open again and the menu redrawn with its count.
  EXPECT_TRUE(con->files().IsOpen(team::kGameChannel));
  EXPECT_EQ(ShownAtKey(3)[3], "║                 There are 3 records in the DralGame.DAT file                 ║");
  // The corner character is three bytes long in UTF-8, hence substr(0, 3) for one column.
  EXPECT_EQ(ShownAtKey(3)[0].substr(0, 3), "╔");
}

TEST_F(DralGameTest, EscShowsTheFarewellAndEndsAfterTwoSeconds) {
  backend.SetTime({2026, 7, 4, 13, 0, 0, 0});
  backend.Type("x");
  backend.Type(keys::kEsc);
  EXPECT_TRUE(Run());
  // Shown() still has the farewell, while Screen() below is already blank: 24 newlines between 25
  // empty rows.
  const console::Screen& shown = backend.Shown();
  EXPECT_EQ(shown.RowText(12), Bytes(17, ' ') + "█░║  Thank you for using Team Statistics   ║░█");
  EXPECT_EQ(shown.RowText(8).substr(0, 20), Bytes(17, ' ') + "█");
  EXPECT_EQ(con->TodayText(), "07-04-2026");
  // The clock was set to 13:00:00, which is 46800 seconds, so the wait must have moved it to at
  // least 46801.9; the tenth is slack for the two seconds.
  EXPECT_GE(con->SecondsSinceMidnight(), 13 * 3600 + 1.9);
  EXPECT_EQ(Screen(), Bytes(24, '\n'));
  EXPECT_EQ(con->CursorRow(), 1);
  EXPECT_EQ(con->CursorColumn(), 1);
  EXPECT_FALSE(con->files().IsOpen(team::kGameChannel));
}

}  // namespace
