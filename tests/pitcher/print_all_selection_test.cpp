// Print-all opens every pitcher's file in turn; afterwards the pitcher selected before is
// selected again, however the pass ended, and pitchers another copy of the program holds are
// passed over and counted at the end.
#include <gtest/gtest.h>

#include "text/errors.h"
#include "pitcher_fixture.h"

namespace {

using namespace pitcher_test;
using namespace pitcher;

PitcherGameRecord Played(const Bytes& game, const Bytes& name) {
  return Pitching(game, {{PitcherName, name}, {InningsPitched, "5"}, {TotalInnings, " 5"}});
}

// The game the tests add, as the first of an empty file.
const PitcherGameRecord kFaysGame =
    Pitching("9", {{PitcherName, "Fay"}, {InningsPitched, "3"}, {TotalInnings, " 3"}, {TotalHits, " 0"},
                   {TotalWalks, " 0"}, {TotalExtraBaseHits, " 0"}, {TotalWildPitches, " 0"},
                   {TotalEarnedRuns, " 0"}});

class PrintAllSelectionTest : public PitcherTest {};

// Pitcher 2 is selected; the pass prints pitcher 1's game and pitcher 6's (the last opened)
// and ends in each of its ways; the next game goes to pitcher 2's file, and to no other.
TEST_F(PrintAllSelectionTest, TheNextGameGoesToThePitcherSelectedBeforeHoweverThePassEnded) {
  const PitcherGameRecord ann = Played("1", "Ann"), fred = Played("1", "Fred");
  const struct {
    const char* end;
    std::vector<Bytes> keys;  // after item 5
    int failingOpen;          // the open that finds no file (0: none)
    Bytes printed;
  } cases[] = {
      {"finished", {keys::kEnter, kPause, kPause, "k"}, 0, kAllHeader + Block(ann) + Block(fred)},
      {"stopped by Esc", {keys::kEnter, kPause, keys::kEsc, "k"}, 0, kAllHeader + Block(ann)},
      {"Esc at the start", {keys::kEsc}, 0, ""},
      // The names file and pitcher 2's file at the selection, then pitchers 1 to 4: the fourth
      // is not found.
      {"a fault back to the menu", {keys::kEnter, kPause, "k"}, 6, kAllHeader + Block(ann)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    Restart();
    printer = console::CapturedPrinter{};
    for (int p = 1; p <= kPitcherCount; ++p) std::remove(data.File(PitcherFileName(p)).c_str());
    WritePitcher(1, {ann});
    WritePitcher(6, {fred});
    if (c.failingOpen != 0) {
      con->InjectFault(console::Operation::Open, console::kFileNotFound, c.failingOpen);
    }
    Select("2");
    Keys({"5"});
    script.insert(script.end(), c.keys.begin(), c.keys.end());
    AddGame({"9", "Fay", "", "3", "", "", "", "", ""});
    EXPECT_FALSE(Run());
    if (c.failingOpen != 0) {
      EXPECT_GE(FirstShown("File not found"), 0);
      EXPECT_FALSE(data.Exists(PitcherFileName(5)));  // the pass stopped at pitcher 4
    }
    EXPECT_EQ(printer.bytes, c.printed);
    EXPECT_EQ(ReadPitcher(2), PitcherFile({kFaysGame}));
    EXPECT_EQ(ReadPitcher(6), PitcherFile({fred}));
    EXPECT_EQ(ReadPitcher(1), PitcherFile({ann}));
    EXPECT_TRUE(con->files().IsOpen(2));
  }
}

// With no pitcher selected before, none is selected after: the entry form is refused.
TEST_F(PrintAllSelectionTest, WithNoPitcherSelectedBeforeNoneIsAfter) {
  WritePitcher(6, {Played("1", "Fred")});
  Keys({"5", keys::kEnter, kPause, "k", "3"});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row(22), MessageRow("Use item #2 first to select a pitcher"));
  EXPECT_FALSE(con->files().IsOpen(6));
}

// Another copy of the program holds some pitchers: the pass prints the others, says nothing
// while it runs and names at the end how many it passed over.
TEST_F(PrintAllSelectionTest, PitchersAnotherCopyHoldsArePassedOverAndCounted) {
  const PitcherGameRecord ann = Played("1", "Ann"), bo = Played("1", "Bo"), cy = Played("1", "Cy"),
                          di = Played("1", "Di");
  const struct {
    std::vector<int> held;
    Bytes printed;
    const char* message;
  } cases[] = {
      {{2, 3}, kAllHeader + Block(ann) + Block(di), "2 pitchers in use by another copy were not printed"},
      {{3}, kAllHeader + Block(ann) + Block(bo) + Block(di), "1 pitcher in use by another copy was not printed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Restart();
    printer = console::CapturedPrinter{};
    WritePitcher(1, {ann});
    WritePitcher(2, {bo});
    WritePitcher(3, {cy});
    WritePitcher(4, {di});
    console::HeadlessBackend otherScreen;
    console::CapturedPrinter otherPrinter;
    console::Console other(otherScreen, otherPrinter, data.path(), programs.path());
    for (int p : c.held) other.OpenRecordFile(PitcherFileName(p), p, kPitcherRecordLength);
    Keys({"5", keys::kEnter});
    for (std::size_t i = 0; i < 4 - c.held.size(); ++i) Keys({kPause});
    EXPECT_FALSE(Run());  // left waiting at the end
    EXPECT_EQ(printer.bytes, c.printed);
    const Bytes message = c.message;
    EXPECT_EQ(Row(22), ScreenRow({{static_cast<int>(80 - message.size()) / 2 + 1, message}}, false));
    EXPECT_EQ(Row(23), ScreenRow({{26, "Press any key to continue...."}}, false));
    EXPECT_EQ(FirstShown("in use by another copy of the program"), -1);
  }
}

}  // namespace
