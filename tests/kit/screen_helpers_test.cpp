/*
 * Checks the shared screen routines on a headless console: centring, clearing, box drawing, the
 * key wait with its running clock, the message box and the timed delay. Time comes from the
 * backend, which the tests set by hand and which moves on during scripted pauses and delays.
 * Routines that clean up after themselves are examined through the screen the backend was last
 * shown.
 */
#include <gtest/gtest.h>

#include "kit/screen_helpers.h"
#include "support/headless_fixture.h"

namespace {

using console::Bytes;
namespace keys = console::keys;

class ScreenHelpersTest : public testing_support::HeadlessTest {
 protected:
  kit::Ui ui{*con};
};

TEST_F(ScreenHelpersTest, CenterTextPutsTheOddBlankOnTheRight) {
  const struct {
    // The blanks are halved rounding down: 27 characters leave 53, so 26 go to the left and the
    // text starts in column 27.
    int length;
    int column;
  } cases[] = {{27, 27}, {37, 22}, {80, 1}, {79, 1}, {1, 40}, {0, 41}};
  for (const auto& c : cases) {
    con->ClearScreen();
    kit::CenterText(*con, 2, Bytes(static_cast<std::size_t>(c.length), 'x'));
    const Bytes row = RowBytes(2);
    // Empty text leaves no 'x' to find, so 41 stands in, the column the same sum gives for length
    // 0.
    EXPECT_EQ(row.find('x') == Bytes::npos ? 41 : static_cast<int>(row.find('x')) + 1, c.column)
        << c.length;
  }
}

TEST_F(ScreenHelpersTest, ClearRowsTouchesOnlyItsRectangle) {
  for (int r = 1; r <= 5; ++r) kit::WriteAt(*con, r, 1, Bytes(80, '#'));
  // Rows 2 to 4, from column 10, 5 cells wide: 9 cells to the left and 66 to the right must
  // survive.
  kit::ClearRows(*con, 2, 4, 10, 5);
  EXPECT_EQ(Row(1), Bytes(80, '#'));
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(Row(r), Bytes(9, '#') + "     " + Bytes(66, '#'));
  EXPECT_EQ(Row(5), Bytes(80, '#'));
}

TEST_F(ScreenHelpersTest, DrawBoxStylesAndDegenerateBoxes) {
  kit::DrawBox(*con, kit::kSingleLine, 1, 1, 3, 5);
  // Row gives UTF-8 text without trailing blanks, while At gives the raw code page bytes, hence
  // the two styles of expected value in these tests.
  EXPECT_EQ(Row(1), "┌───┐");
  EXPECT_EQ(Row(2), "│   │");
  EXPECT_EQ(Row(3), "└───┘");
  con->ClearScreen();
  kit::DrawBox(*con, kit::kDoubleLine, 1, 1, 2, 2);  // no runs, no verticals
  EXPECT_EQ(Row(1), "╔╗");
  EXPECT_EQ(Row(2), "╚╝");
}

TEST_F(ScreenHelpersTest, TripleFrameOfTheWelcomePanel) {
  // The corners given are those of the inner double line. The shaded ring lies one cell outside it
  // and the solid ring two, so the solid top is on row 8, columns 18 to 63.
  kit::DrawTripleFrame(*con, 10, 20, 14, 61);
  EXPECT_EQ(Row(8), Bytes(17, ' ') + "█" + [] { Bytes s; for (int i = 0; i < 44; ++i) s += "█"; return s; }() + "█");
  EXPECT_EQ(At(9, 19, 1), "\xB0");
  EXPECT_EQ(At(9, 62, 1), "\xB0");
  EXPECT_EQ(At(10, 20, 1), "\xC9");
  EXPECT_EQ(At(14, 61, 1), "\xBC");
  EXPECT_EQ(At(12, 18, 1), "\xDB");
  EXPECT_EQ(At(12, 21, 40), Bytes(40, ' '));
}

TEST_F(ScreenHelpersTest, MainFrameWithItsHeaderCells) {
  kit::DrawMainFrame(*con);
  // The header dividers stand in columns 18 and 63, which splits the row below into cells of 16,
  // 44 and 16.
  EXPECT_EQ(Row(1), "╔" + [] { Bytes s; for (int i = 2; i <= 80; ++i) s += i == 18 || i == 63 ? "╦" : i == 80 ? "╗" : "═"; return s; }());
  EXPECT_EQ(Row(2), "║" + Bytes(16, ' ') + "║" + Bytes(44, ' ') + "║" + Bytes(16, ' ') + "║");
  EXPECT_EQ(At(3, 1, 1), "\xCC");
  EXPECT_EQ(At(3, 18, 1), "\xCA");
  EXPECT_EQ(At(3, 63, 1), "\xCA");
  EXPECT_EQ(At(3, 80, 1), "\xB9");
  EXPECT_EQ(At(12, 1, 1), "\xBA");
  EXPECT_EQ(At(20, 1, 1), "\xC8");
  EXPECT_EQ(At(20, 80, 1), "\xBC");
}

TEST_F(ScreenHelpersTest, WaitKeyWithClockShowsDateAndTimeAndUpperCases) {
  backend.SetTime({2026, 7, 4, 9, 5, 7, 0});
  backend.Type("p");
  kit::WaitKeyWithClock(ui);
  EXPECT_EQ(ui.LastKey, "P");
  EXPECT_EQ(At(2, 3, 10), "07-04-2026");
  EXPECT_EQ(At(2, 68, 8), "09:05:07");
  EXPECT_FALSE(con->screen().cursorVisible);

  backend.Type(keys::kUp);
  kit::WaitKeyWithClock(ui);
  // An extended key is a zero byte and a code. The length is given because the literal would
  // otherwise end at the zero, and upper-casing must leave the pair as it is.
  EXPECT_EQ(ui.LastKey, Bytes("\0H", 2));
}

TEST_F(ScreenHelpersTest, TheHeaderClockTicksWhileWaiting) {
  backend.SetTime({2026, 7, 4, 9, 5, 7, 0});
  // 2.5 seconds after 09:05:07 the clock reads :09, so it must be redrawn during the wait and not
  // just once before it.
  backend.Pause(2500);
  backend.Type("x");
  kit::WaitKeyWithClock(ui);
  EXPECT_EQ(At(2, 68, 8), "09:05:09");
}

TEST_F(ScreenHelpersTest, ShortDateFormOfThePlayerAndPitcherPrograms) {
  kit::Ui shortUi(*con, kit::DateForm::Short);
  backend.SetTime({2026, 12, 3, 0, 0, 0, 0});
  backend.Type("1");
  kit::WaitKeyWithClock(shortUi);
  EXPECT_EQ(At(2, 6, 8), "12/03/26");
  // The short date starts in column 6, so the cells where the long form would begin stay blank.
  EXPECT_EQ(At(2, 3, 3), "   ");
}

TEST_F(ScreenHelpersTest, MessageAndWaitLeavesTheMessageAreaBlankAndKeepsTheKey) {
  kit::DrawMainFrame(*con);
  const std::string frame = Screen();
  backend.Type("5");
  kit::MessageAndWait(ui, "Press 1 - 8  or <LETTER> of selection");
  EXPECT_EQ(ui.LastKey, "5");
  EXPECT_EQ(backend.tones, (std::vector<std::pair<int, int>>{{100, 12}}));
  for (int r = 21; r <= 23; ++r) EXPECT_EQ(Row(r), "");
  // Only the clock cells of the header changed.
  EXPECT_EQ(Row(1), frame.substr(0, frame.find('\n')));
  EXPECT_EQ(Row(20), con->screen().RowText(20));
}

TEST_F(ScreenHelpersTest, MessageAndWaitShowsItsBoxWhileWaiting) {
  backend.Type("x");
  kit::MessageAndWait(ui, "File not found");
  // The box is already erased when the call returns, so the live screen would show nothing here.
  const console::Screen& shown = backend.Shown();
  EXPECT_EQ(shown.RowText(21), Bytes(9, ' ') + "┌" + [] { Bytes s; for (int i = 0; i < 60; ++i) s += "─"; return s; }() + "┐");
  // The 14 characters are centred in the 60 between the borders, 23 blanks on each side.
  EXPECT_EQ(shown.RowText(22), Bytes(9, ' ') + "│" + Bytes(23, ' ') + "File not found" + Bytes(23, ' ') + "│");
  // The prompt is set into the bottom border, with a blank at each end to part it from the line.
  EXPECT_EQ(shown.RowBytes(23).substr(26, 27), " Press any key to continue ");
  EXPECT_EQ(shown.RowBytes(23).substr(9, 1), "\xC0");
}

TEST_F(ScreenHelpersTest, DelayWaitsTheSecondsByTheClock) {
  backend.SetTime({2026, 7, 4, 12, 0, 0, 0});
  const double start = con->SecondsSinceMidnight();
  kit::Delay(*con, 2);
  // The bounds leave some slack because the delay need not end on the exact fraction of a second
  // at which it began.
  EXPECT_GE(con->SecondsSinceMidnight() - start, 1.9);
  EXPECT_LE(con->SecondsSinceMidnight() - start, 2.2);
}

TEST_F(ScreenHelpersTest, DelayAcrossMidnightEndsJustAfterIt) {
  // The finish would be 86398.5 + 2 seconds, more than a day holds. The clock restarts at 0 before
  // reaching it, so a plain comparison with the finish would never end the wait.
  backend.SetTime({2026, 7, 4, 23, 59, 58, 500});
  kit::Delay(*con, 2);
  // The finish is rounded to a whole second, so the wait ends at midnight or just after it.
  EXPECT_LT(con->SecondsSinceMidnight(), 1.0);
  EXPECT_EQ(con->TodayText(), "07-05-2026");
}

TEST_F(ScreenHelpersTest, DatesKeepTheirLeadingZeros) {
  backend.SetTime({2026, 7, 4, 1, 2, 3, 0});
  EXPECT_EQ(con->TodayText(), "07-04-2026");
  EXPECT_EQ(con->ClockText(), "01:02:03");
}

}  // namespace
