/*
 * Plays scripted keys through the form that adds a game to a position's file, then compares the
 * screen and the stored bytes with what is expected. Keys, Fields, Text, Skip and Figures only
 * queue input, so files and faults must be in place before Run plays it. Restart begins a new run
 * but leaves the data files as they are, which is why loops that need an empty file write one
 * themselves. The new record's totals come from the last record in the file plus the figures
 * typed, so several tests write earlier records just to give those totals a start.
 */
#include <gtest/gtest.h>

#include "text/errors.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

// The position played is filled in from the menu's selection and is not a field. A whole form is
// therefore twelve fields: game number, name and ten figures. That is why Skip(12) passes over all
// of it and Skip(11) passes over what follows the game number.
class AddGameTest : public PlayerTest {
 protected:
  // The ten game figures, each typed and left with Enter.
  void Figures(std::initializer_list<Bytes> texts) { Fields(texts); }
};

// The record a first game of an empty third-base file is stored as.
PlayerRecord FirstThirdBaseGame() {
  // The totals equal the figures because nothing comes before this game. With 2 hits, 1 double and
  // 1 home run there are no singles, so total bases are 2 + 4 = 6, the slugging percent is 6 / 4 =
  // 1.5 and the average is 2 / 4 = .5. The "x" stays as typed and adds 0.
  return Player("12A", {{PlayerName, "Casey Jones"}, {PositionPlayed, "Third Base"},
                        {GameAtBats, "4"}, {HitsInGame, "2"}, {Doubles, "1"}, {Triples, "0"},
                        {HomeRuns, "1"}, {RunsScored, "2"}, {RunsBattedIn, "3"},
                        {WalksReceived, "1"}, {ErrorsCommitted, "0"}, {PassedBalls, "x"},
                        {TotalAtBats, " 4"}, {TotalHits, " 2"}, {TotalDoubles, " 1"},
                        {TotalTriples, " 0"}, {TotalHomeRuns, " 1"}, {TotalRunsScored, " 2"},
                        {RbisToDate, " 3"}, {TotalWalks, " 1"}, {TotalErrors, " 0"},
                        {TotalPassedBalls, " 0"}, {TotalBases, " 6"}, {SluggingPercent, " 1.5"},
                        {BattingAverage, " .5"}});
}

TEST_F(AddGameTest, TheFormIsDrawnWithItsLabels) {
  // Two stored records make the next number 3. The keys end with the form still open, so the rows
  // checked are those of the form itself.
  WritePosition(5, {Player("1"), Player("2")});
  Select(5);
  Keys({"2"});
  EXPECT_FALSE(Run());
  EXPECT_NE(Row(2).find("P O S T  I N D I V I D U A L  S T A T S"), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next Game number is:  3"}}));
  EXPECT_EQ(Row(5), ScreenRow({{20, "        Game Number: "}}));
  EXPECT_EQ(Row(6), ScreenRow({{20, "      Player's Name: "}}));
  EXPECT_EQ(Row(7), ScreenRow({{20, "    Position Played: Third Base"}}));
  EXPECT_EQ(Row(8), ScreenRow({{20, "       Game at Bats: "}}));
  EXPECT_EQ(Row(16), ScreenRow({{20, "   Errors Committed: "}}));
  EXPECT_EQ(Row(17), ScreenRow({{20, "       Passed Balls: "}}));
  // The highlight covers columns 42 to 44, the three characters a game number can hold, and stops
  // at column 45.
  EXPECT_EQ(con->screen().At(5, 42).bg, 7);  // the game number is being edited
  EXPECT_EQ(con->screen().At(5, 44).bg, 7);
  EXPECT_EQ(con->screen().At(5, 45).bg, 0);
}

TEST_F(AddGameTest, AFirstGameIsStoredWithItsOwnFiguresAsTotals) {
  Select(5);
  Keys({"2"});
  // The key is typed in lower case but expected back as "12A", because game numbers are stored in
  // capitals.
  Fields({"12a", "Casey Jones"});
  Figures({"4", "2", "1", "0", "1", "2", "3", "1", "0", "x"});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ReadPosition(5), FirstThirdBaseGame().bytes);
  // Back on the menu, the cursor left as the re-sort's block.
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Third Base"}}));
  EXPECT_EQ(con->screen().cursorShape.last, 12);
}

TEST_F(AddGameTest, TheWorkedExample) {
  PlayerRecord before = Player("3", {{PlayerName, "Lee"}, {PositionPlayed, "Catcher"},
                                     {TotalAtBats, " 10"}, {TotalHits, " 3"}, {TotalDoubles, " 1"},
                                     {TotalTriples, " 0"}, {TotalHomeRuns, " 0"}});
  // The stored record supplies the totals the new game builds on: at-bats 10 + 4 = 14 and hits 3 +
  // 2 = 5. Its name must not carry over to the new record.
  WritePosition(2, {before});
  Select(2);
  Keys({"2"});
  Fields({"4", ""});  // the blank name field offers nothing typed yet: the name stays blank
  Figures({"4", "2", "0", "0", "1", "", "", "", "", ""});
  Keys({"y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPosition(2);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  EXPECT_EQ(RecordOf(file, 1).bytes, before.bytes);
  // Player builds the first 70 bytes, the game's own part, and the literal gives the 42 bytes of
  // totals, so that each blank and each cut digit is compared.
  EXPECT_EQ(RecordOf(file, 2).bytes,
            Player("4", {{PositionPlayed, "Catcher"}, {GameAtBats, "4"}, {HitsInGame, "2"},
                         {Doubles, "0"}, {Triples, "0"}, {HomeRuns, "1"}})
                    .bytes.substr(0, 70) +
                " 14 5  1  0  1  0  0  0  0  0  9   .64 .35");
}

// The first run stops at the confirmation and stores nothing. The second repeats the moves,
// answers Y and goes on to another game, so the file must end with exactly two records.
TEST_F(AddGameTest, MovesBetweenFields) {
  Select(1);
  Keys({"2", "7", keys::kUp});  // Up on the game number: to Errors Committed
  Text("3");
  Keys({keys::kEnter});
  Text("1");
  Keys({keys::kDown});  // Down on Passed Balls stays there
  Text("2");
  Keys({keys::kPgDn});  // PgDn on the last field leads to the confirmation
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(23), ScreenRow({{17, "Is this correct and ready to put in file?  (Y/N)"}}, false));
  Restart();
  Select(1);
  Keys({"2", "7", keys::kUp});
  Text("3");
  Keys({keys::kEnter});
  Text("1");
  Keys({keys::kDown});
  Text("2");
  Keys({keys::kEnter, "Y", "2", keys::kUp});
  // The second form: Up from the game number leaves it for Errors Committed, whose text the
  // first form remembered; Up from there to Walks Received, Up to Runs Batted In.
  Keys({keys::kUp, keys::kUp});
  Text("5");
  Keys({keys::kPgUp, keys::kEnter, keys::kEnter, keys::kEnter, "Y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPosition(1);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  const PlayerRecord first = RecordOf(file, 1), second = RecordOf(file, 2);
  EXPECT_EQ(first.Get(GameNumber), "7  ");
  EXPECT_EQ(first.Get(ErrorsCommitted), "3  ");
  EXPECT_EQ(first.Get(PassedBalls), "2  ");
  // Up went from the game number straight to Errors Committed, so the name was never visited and
  // is stored as blanks.
  EXPECT_EQ(first.Get(PlayerName), Bytes(25, ' '));
  EXPECT_EQ(second.Get(RunsBattedIn), "5  ");
  EXPECT_EQ(second.Get(ErrorsCommitted), "3  ");
  // Both games carry 3 errors and 2 passed balls, the second from the remembered texts, hence
  // totals of 6 and 4.
  EXPECT_EQ(second.Get(TotalErrors), " 6 ");
  EXPECT_EQ(second.Get(TotalPassedBalls), " 4 ");
}

TEST_F(AddGameTest, NStartsAgainAndASecondAddOffersTheEntriesTypedBefore) {
  Select(7);
  Keys({"2"});
  Fields({"1", "Pat"});
  Figures({"3", "1", "", "", "", "", "", "", "", ""});
  // N must store nothing. Had it saved, there would be three records, and the second would not
  // total 3 + 3 = 6 at-bats with an average of 2 / 6, cut to .33.
  Keys({"n"});
  // Redrawn with the fields blank; every start text is the one typed before.
  Skip(12);
  Keys({"Y", "2"});
  Skip(12);
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const int redrawn = FirstShown("Next Game number is:  1");
  ASSERT_GE(redrawn, 0);
  const Bytes file = ReadPosition(7);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  for (int n : {1, 2}) {
    EXPECT_EQ(RecordOf(file, n).Get(GameNumber), "1  ");
    EXPECT_EQ(RecordOf(file, n).Trimmed(PlayerName), "Pat");
    EXPECT_EQ(RecordOf(file, n).Get(GameAtBats), "3  ");
  }
  EXPECT_EQ(RecordOf(file, 2).Get(TotalAtBats), " 6 ");
  EXPECT_EQ(RecordOf(file, 2).Get(BattingAverage), " .33");
}

TEST_F(AddGameTest, EveryAnswerButNOrEscSaves) {
  // The expected number of records for each answer: with 112 bytes to a record, Enter leaves a
  // file of 112 bytes and Esc one of 0.
  const struct {
    Bytes answer;
    std::size_t stored;
  } cases[] = {{keys::kEsc, 0}, {"Y", 1}, {"q", 1}, {keys::kEnter, 1}, {"n", 0}};
  for (const auto& c : cases) {
    Restart();
    // Files outlast Restart, so the record saved by the case before has to be cleared or the size
    // would count it too.
    data.Write(FileOf(8), "");
    Select(8);
    Keys({"2", "9", keys::kEnter});
    Skip(11);
    Keys({c.answer});
    EXPECT_FALSE(Run());
    EXPECT_EQ(ReadPosition(8).size(), c.stored * kPlayerRecordLength) << c.answer;
  }
}

TEST_F(AddGameTest, ARefusedGameNumberStartsTheFormAgain) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {{"", "You MUST enter a Key Name"}, {" 5", "A space is not allowed as the first character"}};
  for (const auto& c : cases) {
    Restart();
    Select(3);
    Keys({"2"});
    Text(c.typed);
    Keys({keys::kEnter, "z"});
    EXPECT_FALSE(Run());
    // The "z" that dismisses the message is the last key read, so the message is looked for on the
    // screen as it stood at that key. The rows checked afterwards show the form drawn again.
    EXPECT_EQ(ShownRow(KeysRead() - 1, 22), MessageRow(c.message)) << c.typed;
    EXPECT_EQ(Row(4), ScreenRow({{3, "Next Game number is:  1"}}));
    EXPECT_EQ(ReadPosition(3), "");
  }
}

// The totals are those of the latest record, not of the one a view or Print all showed last.
TEST_F(AddGameTest, TotalsBuildOnTheLatestRecordWhateverWasShown) {
  // File order and key order differ on purpose. "10" is the latest record but sorts before "2" as
  // text. Building on "10" gives 9 + 1 = 10 at-bats and 4 + 1 = 5 hits; building on "2" by mistake
  // would give 6 and 2.
  const std::vector<PlayerRecord> records = {
      Player("2", {{TotalAtBats, " 5"}, {TotalHits, " 1"}}),
      Player("10", {{TotalAtBats, " 9"}, {TotalHits, " 4"}}),
  };
  const struct {
    int position;
    std::vector<Bytes> before;
  } cases[] = {
      {4, {"1", "4", keys::kEnter, "3", keys::kPgDn, keys::kEsc}},  // the view shows "2" last
      // Print all prints "2" last, then opens position 12 again
      {12, {"1", "1", "2", keys::kEnter, "4", keys::kEnter, PlayerTest::kQuiet, PlayerTest::kQuiet, "k"}},
  };
  for (const auto& c : cases) {
    Restart();
    for (int p = 1; p <= kPositionCount; ++p) data.Write(FileOf(p), "");
    WritePosition(c.position, records);
    for (const Bytes& k : c.before) Keys({k});
    Keys({"2", "11", keys::kEnter});
    Skip(1);
    Figures({"1", "1", "", "", "", "", "", "", "", ""});
    Keys({"Y"});
    EXPECT_FALSE(Run());
    const PlayerRecord added = RecordOf(ReadPosition(c.position), 3);
    EXPECT_EQ(added.Get(TotalAtBats), " 10") << c.position;
    EXPECT_EQ(added.Get(TotalHits), " 5 ") << c.position;
  }
}

TEST_F(AddGameTest, APartialRecordAtTheEndIsWrittenOver) {
  const PlayerRecord first = Player("1", {{TotalAtBats, " 3"}});
  // One whole record and 50 stray bytes. Only whole records count, so the next number is 2 and the
  // new record starts at byte 112, over the stray bytes. The file ends at 224 bytes, with 3 + 2 =
  // 5 at-bats in total.
  data.Write(FileOf(6), first.bytes + Bytes(50, 'z'));
  Select(6);
  Keys({"2"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(4), ScreenRow({{3, "Next Game number is:  2"}}));
  Restart();
  Select(6);
  Keys({"2", "2", keys::kEnter});
  Skip(1);
  Figures({"2", "", "", "", "", "", "", "", "", ""});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  const Bytes file = ReadPosition(6);
  ASSERT_EQ(file.size(), 2u * kPlayerRecordLength);
  EXPECT_EQ(RecordOf(file, 1).bytes, first.bytes);
  EXPECT_EQ(RecordOf(file, 2).Get(PositionPlayed), "ShortStop   ");
  EXPECT_EQ(RecordOf(file, 2).Get(TotalAtBats), " 5 ");
}

TEST_F(AddGameTest, TotalsThatWouldNotFitAreRefusedAndNothingIsWritten) {
  // A total has three characters, so 999 + 1 = 1000 cannot be stored. The check has to come before
  // the write, as the file must stay the same to the byte.
  const Bytes stored = PositionFile({Player("1", {{TotalAtBats, "999"}})});
  data.Write(FileOf(10), stored);
  Select(10);
  Keys({"2", "2", keys::kEnter});
  Skip(1);
  Figures({"1", "", "", "", "", "", "", "", "", ""});
  Keys({"Y"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(22), MessageRow("The season totals would not fit the record - game not added"));
  EXPECT_EQ(ReadPosition(10), stored);
}

TEST_F(AddGameTest, AFullFileIsRefusedBeforeTheForm) {
  const Bytes full = PositionFile({Player("1")});
  Bytes file;
  file.reserve(static_cast<std::size_t>(kit::kMaxRecords) * kPlayerRecordLength);
  // Fills the file to exactly kMaxRecords records, the first size at which an add is refused. The
  // refusal must come on the menu key itself, before the user has typed a game.
  for (int i = 0; i < kit::kMaxRecords; ++i) file += full;
  data.Write(FileOf(11), file);
  Select(11);
  Keys({"2"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(22), MessageRow("This position's file is full - no more games can be added"));
  EXPECT_EQ(data.Read(FileOf(11)).size(), file.size());
}

TEST_F(AddGameTest, ADiskFaultIsReportedAndTheWriteRetried) {
  Select(9);
  Keys({"2", "5", keys::kEnter});
  Skip(11);
  Keys({"Y", "z"});
  // The fault waits for the first record write of the run. The "z" after Y answers the disk
  // message, and the retry must leave one record, neither none nor two.
  con->InjectFault(console::Operation::WriteRecord, console::kDiskFull);
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown(MessageRow("Disk full - Change disks and")), 0);
  EXPECT_EQ(ReadPosition(9).size(), std::size_t{kPlayerRecordLength});
  EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Right Field"}}));
}

}  // namespace
