// Print-all opens every position in turn; afterwards the position chosen before is current
// again, however the pass ended, and positions another copy of the program holds are passed
// over and counted at the end.
#include <gtest/gtest.h>

#include "text/errors.h"
#include "player_fixture.h"

namespace {

using namespace player;
using namespace player_test;

PlayerRecord Played(const Bytes& game, const Bytes& name) {
  return Player(game, {{PlayerName, name}, {GameAtBats, "3"}, {TotalAtBats, " 3"}});
}

// The game the tests post, as the first of an empty catcher's file.
PlayerRecord FirstCatcherGame() {
  return Player("12A", {{PlayerName, "Casey Jones"}, {PositionPlayed, "Catcher"},
                        {GameAtBats, "4"}, {HitsInGame, "2"}, {Doubles, "1"}, {Triples, "0"},
                        {HomeRuns, "1"}, {RunsScored, "2"}, {RunsBattedIn, "3"},
                        {WalksReceived, "1"}, {ErrorsCommitted, "0"}, {PassedBalls, "x"},
                        {TotalAtBats, " 4"}, {TotalHits, " 2"}, {TotalDoubles, " 1"},
                        {TotalTriples, " 0"}, {TotalHomeRuns, " 1"}, {TotalRunsScored, " 2"},
                        {RbisToDate, " 3"}, {TotalWalks, " 1"}, {TotalErrors, " 0"},
                        {TotalPassedBalls, " 0"}, {TotalBases, " 6"}, {SluggingPercent, " 1.5"},
                        {BattingAverage, " .5"}});
}

class PrintAllSelectionTest : public PlayerTest {
 protected:
  void PostFirstCatcherGame() {
    Keys({"2"});
    Fields({"12a", "Casey Jones"});
    Fields({"4", "2", "1", "0", "1", "2", "3", "1", "0", "x"});
    Keys({"Y"});
  }
};

// The catcher is chosen; the pass prints the first baseman's game and the third utility's
// (position 12, the last one opened) and ends in each of its ways; the next game goes to the
// catcher's file, and to no other.
TEST_F(PrintAllSelectionTest, TheNextGameGoesToThePositionChosenBeforeHoweverThePassEnded) {
  const PlayerRecord first = Played("1", "Flo"), utility = Played("1", "Uma");
  const struct {
    const char* end;
    std::vector<Bytes> keys;  // after choice 4
    int failingOpen;          // the open that finds no file (0: none)
    Bytes printed;
  } cases[] = {
      {"finished", {keys::kEnter, kQuiet, kQuiet, "k"}, 0, kAllHeader + Block(first) + Block(utility)},
      {"stopped by Esc", {keys::kEnter, kQuiet, keys::kEsc, "k"}, 0, kAllHeader + Block(first)},
      {"Esc at the start", {keys::kEsc}, 0, ""},
      // The choice's open, then positions 1 to 7: the seventh is not found.
      {"a fault back to the menu", {keys::kEnter, kQuiet, "k"}, 8, kAllHeader + Block(first)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    Restart();
    printer = console::CapturedPrinter{};
    for (int p = 1; p <= kPositionCount; ++p) std::remove(data.File(FileOf(p)).c_str());
    WritePosition(3, {first});
    WritePosition(12, {utility});
    if (c.failingOpen != 0) {
      con->InjectFault(console::Operation::Open, console::kFileNotFound, c.failingOpen);
    }
    Select(2);
    Keys({"4"});
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    PostFirstCatcherGame();
    EXPECT_FALSE(Run());
    if (c.failingOpen != 0) {
      EXPECT_GE(FirstShown("File not found"), 0);
    }
    EXPECT_EQ(printer.bytes, c.printed);
    EXPECT_EQ(ReadPosition(2), FirstCatcherGame().bytes);
    EXPECT_EQ(ReadPosition(12), utility.bytes);
    EXPECT_EQ(ReadPosition(3), first.bytes);
    EXPECT_EQ(Row(16), ScreenRow({{10, " Position selected for viewing is: Catcher"}}));
    EXPECT_TRUE(con->files().IsOpen(2));
  }
}

// With no position chosen before, none is chosen after: the entry form is refused.
TEST_F(PrintAllSelectionTest, WithNoPositionChosenBeforeNoneIsAfter) {
  WritePosition(12, {Played("1", "Uma")});
  Keys({"4", keys::kEnter, kQuiet, "k", "2"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(22), MessageRow("Use choice #1 first to select a position"));
  EXPECT_FALSE(con->files().IsOpen(12));
}

// Another copy of the program holds some positions: the pass prints the others, says nothing
// while it runs and names at the end how many it passed over.
TEST_F(PrintAllSelectionTest, PositionsAnotherCopyHoldsArePassedOverAndCounted) {
  const PlayerRecord pitcher = Played("1", "Pat"), catcher = Played("1", "Cal"),
                     shortstop = Played("1", "Sam"), left = Played("1", "Lee");
  const struct {
    std::vector<int> held;
    Bytes printed;
    const char* message;
  } cases[] = {
      {{2, 6}, kAllHeader + Block(pitcher) + Block(left), "2 positions in use by another copy were not printed"},
      {{2}, kAllHeader + Block(pitcher) + Block(shortstop) + Block(left),
       "1 position in use by another copy was not printed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Restart();
    printer = console::CapturedPrinter{};
    WritePosition(1, {pitcher});
    WritePosition(2, {catcher});
    WritePosition(6, {shortstop});
    WritePosition(7, {left});
    console::HeadlessBackend otherScreen;
    console::CapturedPrinter otherPrinter;
    console::Console other(otherScreen, otherPrinter, data.path(), programs.path());
    for (int p : c.held) other.OpenRecordFile(FileOf(p), p, kPlayerRecordLength);
    Keys({"4", keys::kEnter});
    Quiet(static_cast<int>(4 - c.held.size()));
    EXPECT_FALSE(Run());  // left waiting at the end
    EXPECT_EQ(printer.bytes, c.printed);
    const Bytes message = c.message;
    EXPECT_EQ(Row(22), ScreenRow({{static_cast<int>(80 - message.size()) / 2 + 1, message}}, false));
    EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
    EXPECT_EQ(FirstShown("in use by another copy of the program"), -1);
    for (int p : c.held) EXPECT_FALSE(con->files().IsOpen(p)) << p;
  }
}

}  // namespace
