/*
 * Edits stored games through the view's edit keys and checks that a kept edit rewrites the running
 * totals from that record to the end of the file. Most tests start from four games whose totals
 * are chained by UpdateTotals, so a change to an early game must show in the later ones. An edit
 * opens in the name, runs through the ten figures and ends at a prompt where Enter keeps and Esc
 * discards. That makes eleven fields to pass before the prompt; the game number is reached only by
 * going Up from the name.
 */
#include <gtest/gtest.h>

#include "season/game_totals.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

class EditGameTest : public PlayerTest {
 protected:
  // Four games of the catcher with their totals as the program would have stored them.
  void WriteFourGames() {
    // At-bats and hits of each game. The running totals come to 4, 7, 12 and 14 at-bats and 1, 2,
    // 4 and 4 hits.
    const char* figures[][2] = {{"4", "1"}, {"3", "1"}, {"5", "2"}, {"2", "0"}};
    Bytes file;
    for (int n = 0; n < 4; ++n) {
      PlayerRecord r = Player(std::to_string(n + 1),
                              {{PlayerName, "Kim"}, {PositionPlayed, "Catcher"},
                               {GameAtBats, figures[n][0]}, {HitsInGame, figures[n][1]}});
      // UpdateTotals adds a game to the totals already in its record, so the ten three-character
      // totals of the record before, bytes 70 to 99, are copied in first. Total bases and the two
      // ratios are left out because they are worked out anew from those ten.
      if (n > 0) r.bytes.replace(70, 30, file.substr(static_cast<std::size_t>(n - 1) * 112 + 70, 30));
      EXPECT_TRUE(UpdateTotals(r));
      file += r.bytes;
    }
    data.Write(FileOf(2), file);
  }
};

TEST_F(EditGameTest, AnEditOfAnEarlyRecordBringsEveryLaterTotalUpToDate) {
  WriteFourGames();
  const Bytes before = ReadPosition(2);
  Select(2);
  Keys({"3", "e"});
  Text("Kim Lee");
  Keys({keys::kEnter});
  Text("9");
  Keys({keys::kEnter});
  Skip(9);
  Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  const Bytes after = ReadPosition(2);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RecordOf(after, 1).Trimmed(PlayerName), "Kim Lee");
  EXPECT_EQ(RecordOf(after, 1).Get(GameAtBats), "9  ");
  // At-bats go from 4 to 9 in the first game, so each later total rises by 5: 9, 12, 17, 19. Every
  // hit is a single, so bases equal hits and one ratio serves for both columns: 2 / 12 is cut to
  // .16 and 4 / 17 to .23.
  const struct {
    const char* atBats;
    const char* hits;
    const char* bases;
    const char* average;
  } totals[] = {{" 9 ", " 1 ", " 1  ", " .11"}, {" 12", " 2 ", " 2  ", " .16"},
                {" 17", " 4 ", " 4  ", " .23"}, {" 19", " 4 ", " 4  ", " .21"}};
  for (int n = 1; n <= 4; ++n) {
    const PlayerRecord r = RecordOf(after, n);
    EXPECT_EQ(r.Get(TotalAtBats), totals[n - 1].atBats) << n;
    EXPECT_EQ(r.Get(TotalHits), totals[n - 1].hits) << n;
    EXPECT_EQ(r.Get(TotalBases), totals[n - 1].bases) << n;
    EXPECT_EQ(r.Get(BattingAverage), totals[n - 1].average) << n;
    EXPECT_EQ(r.Get(SluggingPercent), totals[n - 1].average) << n;
    // The game figures of the later records are their own.
    if (n > 1) {
      EXPECT_EQ(r.bytes.substr(0, 70), RecordOf(before, n).bytes.substr(0, 70)) << n;
    }
  }
  // The view goes on at the edited record under the edit title.
  EXPECT_NE(Row(2).find("  E D I T   P L A Y E R    R E C O R D S  "), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 1 of 4"}}));
  EXPECT_EQ(Row(5), ScreenRow({{7, "       Game Number: 1"}, {45, "      Total at Bats:  9"}}));
  EXPECT_EQ(Row(8), ScreenRow({{7, "      Game at Bats: 9"}, {45, "      Total Triples:  0"}}));
  EXPECT_EQ(Row(19), ScreenRow({}));
}

TEST_F(EditGameTest, TheEditScreen) {
  WriteFourGames();
  Select(2);
  Keys({"3", "E"});
  Skip(11);
  EXPECT_FALSE(Run());
  // Editing starts in the name, at column 42 over the view, under its own title.
  const std::size_t name = 6;
  EXPECT_NE(ShownRow(name, 2).find("E D I T  I N D I V I D U A L  S T A T S"), Bytes::npos);
  // The name field is 25 columns wide, 42 to 66, and blanks out the Total Hits label beneath it.
  // Only the figure in column 67 is left showing.
  EXPECT_EQ(ShownRow(name, 6), ScreenRow({{7, "            Player: Kim"}, {42, "Kim"}, {66, " 1"}}));
  EXPECT_EQ(Row(19), ScreenRow({{23, ">>> Press ENTER to quit editing <<<"}}));
  EXPECT_EQ(con->screen().At(17, 42).bg, 0);
}

TEST_F(EditGameTest, EscAtTheEndDiscardsTheChanges) {
  WriteFourGames();
  const Bytes before = ReadPosition(2);
  Select(2);
  // PgDn makes record 2 the one edited, so the view must also come back to record 2, with its old
  // name and its total of 2 hits.
  Keys({"3", keys::kPgDn, "e"});
  Text("Zed");
  Keys({keys::kEnter});
  Skip(10);
  Keys({keys::kEsc});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ReadPosition(2), before);
  EXPECT_NE(Row(2).find("  E D I T   P L A Y E R    R E C O R D S  "), Bytes::npos);
  EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 2 of 4"}}));
  EXPECT_EQ(Row(6), ScreenRow({{7, "            Player: Kim"}, {45, "         Total Hits:  2"}}));
}

TEST_F(EditGameTest, UpAtTheEndGoesBackToPassedBallsAndOtherKeysWait) {
  WriteFourGames();
  Select(2);
  Keys({"3", "e"});
  Skip(11);
  // The "x" must neither keep nor discard the edit. If it ended the prompt, the Up and the 7 after
  // it would never reach Passed Balls.
  Keys({"x", keys::kUp});
  Text("7");
  Keys({keys::kEnter, keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordOf(ReadPosition(2), 1).Get(PassedBalls), "7  ");
  // The other three games have blank passed balls, which count as 0, so the 7 reaches the last
  // record's total unchanged.
  EXPECT_EQ(RecordOf(ReadPosition(2), 4).Get(TotalPassedBalls), " 7 ");
}

TEST_F(EditGameTest, PassingOverTheGameNumberKeepsItAndAChangedOneIsSortedAgain) {
  WriteFourGames();
  Select(2);
  // Up from the name reaches the game number, which starts from the record's own "1".
  Keys({"3", "e", keys::kUp, keys::kEnter});
  Skip(11);
  Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordOf(ReadPosition(2), 1).Get(GameNumber), "1  ");

  Restart();
  Select(2);
  Keys({"3", "e", keys::kUp});
  Text("9z");
  Keys({keys::kEnter});
  Skip(11);
  Keys({keys::kEnter, keys::kPgDn});
  EXPECT_FALSE(Run());
  // The record keeps its place in the file, and only its place in key order moves. Slot 1 of the
  // file is therefore slot 4 of the view.
  EXPECT_EQ(RecordOf(ReadPosition(2), 1).Get(GameNumber), "9Z ");
  // Key order is now "2", "3", "4", "9Z": the view came back on slot 4, and PgDn wrapped.
  EXPECT_EQ(ShownRow(KeysRead() - 1, 4), ScreenRow({{7, "    Record Number: 4 of 4"}}));
  // Only the left part of the row is compared, since the totals are shown on the right from column
  // 45.
  EXPECT_EQ(ShownRow(KeysRead() - 1, 5).substr(0, 36), ScreenRow({{7, "       Game Number: 9Z"}}).substr(0, 36));
  EXPECT_EQ(Row(4), ScreenRow({{7, "    Record Number: 1 of 4"}}));
  EXPECT_EQ(Row(5).substr(0, 33), ScreenRow({{7, "       Game Number: 2"}}).substr(0, 33));
}

TEST_F(EditGameTest, ARefusedGameNumberStartsTheEditAgainFromTheName) {
  WriteFourGames();
  Select(2);
  // Del empties the one-character number "1", which is refused on Enter, and "z" dismisses the
  // message. The edit then restarts in the name, so the eleven fields skipped next lead to the
  // closing prompt.
  Keys({"3", "e", keys::kUp, keys::kDel, keys::kEnter, "z"});
  Skip(11);
  Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_GE(FirstShown(MessageRow("You MUST enter a Key Name")), 0);
  EXPECT_EQ(RecordOf(ReadPosition(2), 1).Get(GameNumber), "1  ");
}

TEST_F(EditGameTest, AnEditWhoseTotalsWouldNotFitIsRefused) {
  Bytes file = Player("1", {{GameAtBats, "9"}, {TotalAtBats, " 9"}}).bytes;
  // Ten games of 99 at-bats make 990, and the first game's 9 brings the season to exactly 999.
  // Raising that 9 to 10 gives 1000 in the last record only, so the whole file must be worked out
  // before any of it is written.
  for (int n = 2; n <= 11; ++n) file += Player(std::to_string(n), {{GameAtBats, "99"}}).bytes;
  data.Write(FileOf(7), file);
  Select(7);
  Keys({"3", "e", keys::kEnter});
  Text("10");
  Keys({keys::kEnter});
  Skip(9);
  Keys({keys::kEnter, "z"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShownRow(KeysRead() - 1, 22),
            MessageRow("The season totals would not fit the records - not changed"));
  EXPECT_EQ(ReadPosition(7), file);
  // The view shows the stored 9 again, not the 10 typed.
  EXPECT_EQ(Row(8), ScreenRow({{7, "      Game at Bats: 9"}, {45, "      Total Triples:"}}));
}

}  // namespace
