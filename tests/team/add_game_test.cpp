/*
 * Plays scripted keystrokes through the team program's add-a-game form and checks the game file,
 * the totals file and the screens they leave behind. Keys, Fields, Text and Skip only queue input,
 * and Run then plays it, so the data files may be written at any point before Run. Run is expected
 * to return false because the script runs out while the program still waits for a key. ShownRow
 * takes the index of a key and gives the screen that key was pressed at: the welcome key is 0 and
 * the first scripted key is 1. The form has twenty fields, so the fields typed and those skipped
 * must add up to twenty before the answer at the confirmation.
 */
#include <gtest/gtest.h>

#include "console/headless.h"
#include "team/screens.h"
#include "team_fixture.h"

namespace {

using console::Bytes;
using namespace team;
using namespace team_test;
namespace keys = console::keys;

using AddGameTest = TeamTest;

// Three values show how typed text is altered on its way to the file: the game number "7a" is
// stored as "7A", and "12345" for the passed balls is cut to "1234", which also goes into the
// totals as 1234. The totals line has its own order: wild pitches (1) come before earned runs (2),
// the reverse of the form, and their score is not in it.
TEST_F(AddGameTest, AFilledFormIsStoredWithItsTotals) {
  Keys({"1"});
  Fields({"7a", "07-04-26", "Tigers", "5", "3", "9", "30", "2", "1", "1", "9", "4", "3", "1",
          "12345", "6", "2", "1", "07-11-26", "Bears"});
  Keys({"Y"});
  EXPECT_FALSE(Run());

  const GameRecord expected =
      Game("7A", {{GameDate, "07-04-26"}, {OpponentName, "Tigers"}, {OurScore, "5"},
                  {TheirScore, "3"}, {InningsPlayed, "9"}, {AtBats, "30"}, {Doubles, "2"},
                  {Triples, "1"}, {HomeRuns, "1"}, {Hits, "9"}, {RunsBattedIn, "4"},
                  {Walks, "3"}, {Errors, "1"}, {PassedBalls, "1234"}, {HitsGivenUp, "6"},
                  {EarnedRunsOpp, "2"}, {WildPitches, "1"}, {NextGameDate, "07-11-26"},
                  {NextOpponent, "Bears"}});
  EXPECT_EQ(data.Read("DralGame.DAT"), expected.bytes);
  // 9 hits in 30 at-bats bat .300; 2 earned runs in 9 innings are 2 a game.
  EXPECT_EQ(data.Read("DralGame.seq"),
            Repeat(TotalsLine({7, 9, 30, 2, 1, 1, 9, 5, 4, 3, 1, 1234, 6, 1, 2, 300, 2},
                              "07-04-26"),
                   18));
  EXPECT_EQ(Row(4), ScreenRow({{19, "There are 1 records in the DralGame.DAT file"}}));
}

// The script ends with the form open, so the screen at index 2 is the one waiting for a third key,
// after the welcome key and "p". Here "p" opens the same form that "1" opens in the other tests.
TEST_F(AddGameTest, TheFormIsDrawnWithItsLabels) {
  WriteGames({Game("1"), Game("2")});
  Keys({"p"});
  EXPECT_FALSE(Run());
  // Shown while the editor waits in the game number.
  const std::size_t k = 2;
  // Takes three bytes because the frame character is three bytes long in UTF-8.
  EXPECT_EQ(ShownRow(k, 2).substr(0, 3), "║");
  EXPECT_NE(ShownRow(k, 2).find("  A D D  T E A M  S T A T I S T I C S  "), Bytes::npos);
  EXPECT_EQ(ShownRow(k, 4), ScreenRow({{3, "Next Game Number is:  3"}}));
  EXPECT_EQ(ShownRow(k, 5), ScreenRow({{2, "      Game Number: "}, {40, "     Date of Game: "}}));
  EXPECT_EQ(ShownRow(k, 9), ScreenRow({{2, "          Triples: "}, {40, "         HomeRuns: "}}));
  EXPECT_EQ(ShownRow(k, 14), ScreenRow({{2, "   Date Next Game: "}, {40, "    Next Opponent: "}}));
  // The game number is five characters wide, so columns 20 to 24 are reversed and 25 is not.
  // Column 20 is also the blank that ends the label, which starts at column 2 and is 19 characters
  // long.
  EXPECT_EQ(con->screen().At(5, 20).bg, 7);  // the field being edited is reversed
  EXPECT_EQ(con->screen().At(5, 24).bg, 7);
  EXPECT_EQ(con->screen().At(5, 25).bg, 0);
}

// The browsed record carries a delete mark and non-zero reserved bytes on purpose, so that a plain
// copy of its bytes would fail the last check.
TEST_F(AddGameTest, AfterBrowsingTheFormStartsFromTheRecordShown) {
  GameRecord shown = Game("12", {{GameDate, "06-30-26"}, {OpponentName, "Lions"}, {Hits, "8"},
                                 {AtBats, "31"}, {NextOpponent, "Owls"}},
                          '*');
  shown.bytes.replace(121, 8, "RESERVED");
  WriteGames({Game("3"), shown});
  WriteTotals(kZeroTotalsLine);
  // PgDn and then PgUp must leave game 12 on display, not game 3, because the form is expected to
  // start from 12.
  Keys({"2", keys::kPgDn, keys::kPgUp, keys::kEsc, "1"});
  Skip(20);
  Keys({"y"});
  EXPECT_FALSE(Run());

  // At the confirmation every field shows its starting text, from the label's last column.
  const std::size_t confirm = KeysTyped() - 1;
  EXPECT_EQ(ShownRow(confirm, 5), ScreenRow({{2, "      Game Number:12"}, {40, "     Date of Game:06-30-26"}}));
  EXPECT_EQ(ShownRow(confirm, 6), ScreenRow({{2, "  Opponent's Name:Lions"}, {40, "        Our Score:"}}));
  EXPECT_EQ(ShownRow(confirm, 8), ScreenRow({{2, "     Game at bats:31"}, {40, "          Doubles:"}}));
  EXPECT_EQ(ShownRow(confirm, 14), ScreenRow({{2, "   Date Next Game:"}, {40, "    Next Opponent:Owls"}}));
  EXPECT_EQ(ShownRow(confirm, 23), ScreenRow({{17, "Is this correct and ready to put in file?  (Y/N)"}}, false));

  // The new record copies the one browsed, unmarked and with its reserved bytes zero.
  GameRecord added = shown;
  added.Set(DeleteMark, " ");
  added.Set(Reserved, Bytes(8, '\0'));
  EXPECT_EQ(RecordOf(data.Read("DralGame.DAT"), 3), added.bytes);
}

// Only the game number is typed, so only it and the delete mark are set in the expected record.
// The other fields must stay zero bytes, not the blanks that pad a typed value.
TEST_F(AddGameTest, FieldsLeftUntouchedInAFreshRunKeepTheBuffersZeroBytes) {
  Keys({"1", "4", keys::kEnter});
  Skip(19);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  GameRecord expected;
  expected.Set(KeyName, "4");
  expected.Set(DeleteMark, " ");
  EXPECT_EQ(data.Read("DralGame.DAT"), expected.bytes);
}

// The opponent is field 3: one Enter leaves the game number, the next passes the date, and
// Skip(17) covers fields 4 to 20. If the new text merely typed over Hawks, the result would be
// "Owlss".
TEST_F(AddGameTest, TheFirstCharacterTypedReplacesTheStartingText) {
  WriteGames({Game("5", {{OpponentName, "Hawks"}})});
  WriteTotals(kZeroTotalsLine);
  Keys({"1", "6", keys::kEnter, keys::kEnter});
  Text("Owls");
  Keys({keys::kEnter});
  Skip(17);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(GameRecord{RecordOf(data.Read("DralGame.DAT"), 2)}.Get(OpponentName),
            "Owls                ");
}

TEST_F(AddGameTest, ABlankFieldOffersTheTextLastLeftInIt) {
  WriteTotals(kZeroTotalsLine);
  // First add: types an opponent. Second add starts from a browsed record with no opponent.
  Keys({"1", "8", keys::kEnter, keys::kEnter});
  Text("Eagles");
  Keys({keys::kEnter});
  Skip(17);
  Keys({"Y", "2", keys::kEsc, "1"});
  Skip(20);
  Keys({"Y"});
  // Still in time, as the keys above are only queued. Game 1 is record 1 of the file, the typed
  // game 8 becomes record 2, and the add that follows the browsing becomes record 3.
  WriteGames({Game("1")});
  EXPECT_FALSE(Run());
  const Bytes file = data.Read("DralGame.DAT");
  ASSERT_EQ(file.size(), 3u * kGameRecordLength);
  // The browsed record "1" has a blank opponent: the form offered "Eagles".
  EXPECT_EQ(GameRecord{RecordOf(file, 3)}.Get(KeyName), "1    ");
  EXPECT_EQ(GameRecord{RecordOf(file, 3)}.Get(OpponentName), "Eagles              ");
}

// Up from field 1 goes to the end of the form, since "Cubs", typed after one more Down, lands in
// field 20. The game number staying "3" shows that this Down does not wrap round to field 1.
// "Lions" is typed over later and is in none of the fields checked.
TEST_F(AddGameTest, MovesBetweenFields) {
  WriteTotals(kZeroTotalsLine);
  WriteGames({Game("1")});
  // The table of moves, checked by where typed text lands.
  Keys({"1", "3", keys::kUp});
  Text("Lions");
  Keys({keys::kDown});
  Text("Cubs");
  Keys({keys::kPgUp, keys::kPgDn, keys::kUp});  // field 1, field 20, field 19
  Text("08-01-26");
  Keys({keys::kUp, keys::kDown});  // field 18 and back to 19
  Keys({keys::kPgUp, keys::kDown});  // field 1, field 2
  Text("Aug 1");
  // PgDn jumps from field 2 straight to field 20, where Enter leads to the confirmation without a
  // visit to the fields between.
  Keys({keys::kPgDn, keys::kEnter, "Y"});  // field 20, the confirmation
  EXPECT_FALSE(Run());
  const GameRecord added{RecordOf(data.Read("DralGame.DAT"), 2)};
  EXPECT_EQ(added.Get(KeyName), "3    ");
  EXPECT_EQ(added.Get(GameDate), "Aug 1   ");
  EXPECT_EQ(added.Get(NextGameDate), "08-01-26");
  EXPECT_EQ(added.Get(NextOpponent), "Cubs                ");
}

TEST_F(AddGameTest, AGameNumberMustNotBeEmptyNorStartWithABlank) {
  for (const auto& c : testing_support::kRefusedKeys) {
    Restart();
    data.Write("DralGame.DAT", "");
    Keys({"1"});
    script.insert(script.end(), c.typed.begin(), c.typed.end());
    // "M" dismisses the message and is not typed into the form drawn again.
    Keys({"M", "9", keys::kEnter});
    Skip(19);
    Keys({"Y"});
    EXPECT_FALSE(Run());
    // The welcome key is 0, the menu choice is 1 and the refused text starts at 2, so "M" comes at
    // 2 plus the length of that text. Were "M" also taken by the form, the stored number would not
    // be "9".
    const std::size_t dismiss = 2 + c.typed.size();
    EXPECT_EQ(ShownRow(dismiss, 22), MessageRow(c.message));
    EXPECT_EQ(GameRecord{data.Read("DralGame.DAT")}.Get(KeyName), "9    ") << c.message;
  }
}

// The second pass changes nothing, so the number and date stored can only come from the first. The
// file size shows that N itself stored no record.
TEST_F(AddGameTest, NStartsTheFormOverWithTheValuesEntered) {
  WriteTotals(kZeroTotalsLine);
  Keys({"1", "6", keys::kEnter});
  Text("Jun 6");
  Keys({keys::kEnter});
  Skip(18);
  Keys({"N"});
  Skip(20);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = data.Read("DralGame.DAT");
  ASSERT_EQ(file.size(), std::size_t{kGameRecordLength});
  EXPECT_EQ(GameRecord{file}.Get(KeyName), "6    ");
  EXPECT_EQ(GameRecord{file}.Get(GameDate), "Jun 6   ");
}

TEST_F(AddGameTest, AnyAnswerButNOrEscStoresTheRecord) {
  // Letters come upper-cased, so "n" is N too.
  const struct {
    Bytes answer;
    // Records expected in the file after the answer, which is emptied before each case.
    std::size_t stored;
  } cases[] = {{"Y", 1}, {keys::kEnter, 1}, {keys::kEsc, 0}, {"7", 1}, {"n", 0}, {"N", 0}};
  for (const auto& c : cases) {
    data.Write("DralGame.DAT", "");
    con = std::make_unique<console::Console>(backend, printer, data.path(), programs.path());
    // Assigning the script drops the keys of the case before; adding to it would replay them.
    script = {"1", "2", keys::kEnter};
    Skip(19);
    Keys({c.answer});
    EXPECT_FALSE(Run());
    EXPECT_EQ(data.Read("DralGame.DAT").size(), c.stored * kGameRecordLength) << c.answer;
  }
}

// Game 1 is appended behind 5 and 3 but must be browsed first, so the index has to be sorted again
// after the add and not only at the start.
TEST_F(AddGameTest, TheIndexIsSortedAfterTheAddAndTheNewRecordIsBrowsable) {
  WriteGames({Game("5"), Game("3")});
  WriteTotals(kZeroTotalsLine);
  Keys({"1", "1", keys::kEnter});
  Skip(19);
  Keys({"Y", "2"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 1 of 3"}}));
  EXPECT_EQ(At(5, 20, 5), "1    ");
}

// A totals file that cannot be read leaves the record stored, counted and sorted in.
TEST_F(AddGameTest, UnreadableTotalsStillStoreAndSortTheRecord) {
  const struct {
    const char* name;
    // False leaves the folder without a totals file, which is not the same case as a file that is
    // too short.
    bool writeTotals;
    Bytes totals;
    const char* shown;
  } cases[] = {
      {"missing", false, "", "File not found"},
      {"short", true, Repeat(kZeroTotalsLine, 17), "Read the above carefully and then"},
      // Numbers no total can hold: the file is as unreadable as a short one.
      {"out of range", true, Repeat("99999,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 18),
       "Read the above carefully and then"},
      {"a real too large", true, Repeat(kZeroTotalsLine, 17) + "0,\"\",1E30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
       "Read the above carefully and then"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps the totals of one case from turning up in the "missing"
    // state of another.
    testing_support::TempFolder folder;
    folder.Write("DralGame.DAT", GameFile({Game("5"), Game("3")}));
    if (c.writeTotals) folder.Write("DralGame.seq", c.totals);
    con = std::make_unique<console::Console>(backend, printer, folder.path(), programs.path());
    // The backend outlives the console, so old screens must go for the key indexes to count from
    // this run.
    backend.screenAtKey.clear();
    script = {"1", "1", keys::kEnter};
    Skip(19);
    Keys({"Y", "k", "2"});
    EXPECT_FALSE(Run()) << c.name;
    // The last two keys are "k", which dismisses the message, and "2", which opens the browser;
    // the message is on the screen at "k".
    EXPECT_NE(backend.screenAtKey.at(KeysTyped() - 2).find(c.shown), Bytes::npos) << c.name;
    EXPECT_EQ(folder.Read("DralGame.DAT").size(), 3u * kGameRecordLength) << c.name;
    EXPECT_EQ(folder.Read("DralGame.seq"), c.totals) << c.name;  // unchanged
    // The menu counts it and the browser shows it first.
    EXPECT_NE(backend.screenAtKey.back().find("There are 3 records"), Bytes::npos) << c.name;
    EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 1 of 3"}})) << c.name;
    EXPECT_EQ(At(5, 20, 5), "1    ") << c.name;
  }
}

// The record is on the disk before the user is told the totals could not be read: a program
// ended at that message keeps the game typed (the totals are behind; the check names that).
TEST_F(AddGameTest, UnreadableTotalsStoreTheRecordBeforeTheMessage) {
  const struct {
    const char* name;
    bool writeTotals;
    Bytes totals;
    int row;
    Bytes shown;
  } cases[] = {
      {"missing", false, "", 22, MessageRow("File not found")},
      {"short", true, Repeat(kZeroTotalsLine, 17), 22, MessageRow("Read the above carefully and then")},
  };
  for (const auto& c : cases) {
    Restart();
    data.Write("DralGame.DAT", GameFile({Game("5"), Game("3")}));
    // Clears away any totals file, so that the "missing" case really has none.
    std::remove(data.File("DralGame.seq").c_str());
    if (c.writeTotals) data.Write("DralGame.seq", c.totals);
    Keys({"1"});
    Fields({"1", "04-01-26", "Owls"});
    Skip(17);
    Keys({"Y"});
    EXPECT_FALSE(Run()) << c.name;  // ended at the message
    // No key is left to dismiss the message, so the screen wanted is the one after the last key
    // typed, at KeysTyped() and not one less.
    EXPECT_EQ(ShownRow(KeysTyped(), c.row), c.shown) << c.name;
    const Bytes games = data.Read("DralGame.DAT");
    ASSERT_EQ(games.size(), 3u * kGameRecordLength) << c.name;
    // The first 33 bytes are the game number (5), the date (8) and the opponent (20).
    EXPECT_EQ(RecordOf(games, 3).substr(0, 33), "1    04-01-26Owls                ") << c.name;
    // A journal left here would be taken up by the next start as an interrupted post.
    EXPECT_FALSE(data.Exists("DralGame.JNL")) << c.name;
  }
}

TEST_F(AddGameTest, AGameThatWouldOverflowTheTotalsIsRefusedBeforeAnythingIsWritten) {
  // With 8 more at-bats the total would be 32768, one more than a signed 16-bit integer holds. The
  // second case adds only 1, giving 32761, so it is the game number 40000 alone that is refused.
  const Bytes nearFull = TotalsLine({1, 9, 32760, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "");
  const struct {
    Bytes key, atBats;
    const char* message;
  } cases[] = {
      {"2", "8", "This game would overflow the season totals - not added"},  // 32760 + 8
      {"40000", "1", "Game number too large for the season totals - not added"},
  };
  for (const auto& c : cases) {
    Restart();
    WriteGames({Game("1")});
    WriteTotals(nearFull);
    Keys({"1"});
    Text(c.key);
    // Six Enters lead from the game number, field 1, to the at-bats, field 7. Skip(13) later
    // covers fields 8 to 20.
    for (int field = 1; field <= 6; ++field) Keys({keys::kEnter});
    Text(c.atBats);
    Keys({keys::kEnter});
    Skip(13);
    Keys({"Y", "k"});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ShownRow(KeysTyped() - 1, 22), MessageRow(c.message));
    EXPECT_EQ(data.Read("DralGame.DAT"), GameFile({Game("1")})) << c.message;
    EXPECT_EQ(data.Read("DralGame.seq"), Repeat(nearFull, 18)) << c.message;
    EXPECT_EQ(Row(4), ScreenRow({{19, "There are 1 records in the DralGame.DAT file"}})) << c.message;
  }
}

TEST_F(AddGameTest, AFullGameFileRefusesTheAdd) {
  const Bytes full = Repeat(Game("1").bytes, kit::kMaxRecords);
  data.Write("DralGame.DAT", full);
  WriteTotals(kZeroTotalsLine);
  // Calls the add directly instead of going through the menu, so the index must be built first for
  // the state to know the file's records.
  GameState state(*con);
  IndexGameFile(state);
  // Recording starts after the indexing, so screen 0 is the first one at which the add waits for a
  // key. The message is already there, which means the refusal comes before the form asks for
  // anything.
  backend.recordScreens = true;
  backend.Type("k");
  AddGameRecord(state);
  EXPECT_NE(backend.screenAtKey.at(0).find("The game file is full - no more records can be added"),
            Bytes::npos);
  EXPECT_EQ(data.Read("DralGame.DAT"), full);
  EXPECT_EQ(state.RecordCount(), kit::kMaxRecords);
}

}  // namespace
