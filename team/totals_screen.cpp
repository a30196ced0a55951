// Main-menu choice 4: the cumulative totals on screen, and printed on P.
#include <array>

#include "kit/screen_helpers.h"
#include "team/game_state.h"
#include "kit/print_lines.h"
#include "kit/print_wait.h"
#include "team/screens.h"
#include "console/key_codes.h"
#include "season/team_totals.h"

namespace team {

namespace {

// One entry type serves both the screen and the printer table. The field selects the value, so
// entries can be moved or relabelled without touching the code that shows them.
struct TotalsItem {
  int row;
  int column;
  const char* label;
  TotalField field;
};

// The averages are printed only.
constexpr std::array<TotalsItem, 16> kTotalsDisplay = {{
    {7, 5, "       Last Game Number: ", LastGameNumber},
    {7, 38, "         Date Last Game: ", LastGameDate},
    {8, 5, "          Total Innings: ", TotalInnings},
    {8, 38, "          Total At Bats: ", TotalAtBats},
    {9, 5, "          Total Doubles: ", TotalDoubles},
    {9, 38, "          Total Triples: ", TotalTriples},
    {10, 5, "        Total Home Runs: ", TotalHomeRuns},
    {10, 38, "             Total Hits: ", TotalHits},
    {11, 5, "      Total Runs Scored: ", TotalRuns},
    {11, 38, "              RBI Total: ", TotalRunsBattedIn},
    {12, 5, "            Total Walks: ", TotalWalks},
    {12, 38, "           Total Errors: ", TotalErrors},
    {13, 5, "     Total Passed Balls: ", TotalPassedBalls},
    {13, 38, "     Total Hits by Them: ", TotalHitsGivenUp},
    {14, 5, "     Total Wild Pitches: ", TotalWildPitches},
    {14, 38, "        Earned Runs Opp: ", TotalEarnedRunsOpp},
}};

// Row is the line of the block, column the TAB.
constexpr std::array<TotalsItem, 18> kTotalsPrintout = {{
    {1, 15, " (1)                 Number of Last Game: ", LastGameNumber},
    {2, 15, " (2)                   Date of Last Game: ", LastGameDate},
    {3, 15, " (3)        Total Innings Played to Date: ", TotalInnings},
    {4, 15, " (4)                 Total At Bats by Us: ", TotalAtBats},
    {5, 15, " (5)                 Total Doubles by Us: ", TotalDoubles},
    {6, 15, " (6)                 Total Triples by Us: ", TotalTriples},
    {7, 15, " (7)               Total Home Runs by Us: ", TotalHomeRuns},
    {8, 15, " (8)                    Total Hits by Us: ", TotalHits},
    {9, 15, " (9)             Total Runs Scored by Us: ", TotalRuns},
    {10, 15, " (10)         Total Runs Batted In by Us: ", TotalRunsBattedIn},
    {11, 15, " (11)                  Total Walks by Us: ", TotalWalks},
    {12, 15, " (12)                 Total Errors by Us: ", TotalErrors},
    {13, 15, " (13)           Total Passed Balls by Us: ", TotalPassedBalls},
    {14, 15, " (14)           Total Hits by Opposition: ", TotalHitsGivenUp},
    {15, 15, " (15)           Total Wild Pitches by Us: ", TotalWildPitches},
    {16, 15, " (16)     Total Earned Runs by Opponents: ", TotalEarnedRunsOpp},
    {17, 15, " (17)            Team Batting Percentage: ", BattingAverage},
    {18, 15, " (18) Team Earmed Runs Per Game Given Up: ", EarnedRunAverage},
}};

void DrawTotals(console::Console& con, const TeamTotals& totals) {
  con.MoveCursor(5, 3);
  con.WriteText(" Totals through last game played.", true);
  for (const TotalsItem& item : kTotalsDisplay) {
    con.MoveCursor(item.row, item.column);
    con.WriteText(item.label);
    // The date lives in its own string, outside the numbers array, so it needs a branch of its
    // own; indexing the array with LastGameDate would show the unused slot.
    if (item.field == LastGameDate) {
      con.WriteText(totals.lastGameDate, true);
    } else {
      con.WriteInteger(totals.numbers[item.field], true);
    }
  }
}

void PrintTotals(kit::Ui& ui) {
  console::Console& con = ui.con;
  // The totals are read, and their channel closed, before printing starts. A failed read therefore
  // leaves no half-printed block, and every line on the paper comes from the same reading.
  const TeamTotals totals = ReadLatestTotals(con);
  // The block comes to 25 lines: two empty, a heading between two rules, the 18 items and two
  // empty.
  kit::PrintWhole(ui, [&] {
    kit::PrintEmptyLine(con);
    kit::PrintEmptyLine(con);
    // These rows hold the key prompts drawn by ViewTeamTotals; its next pass draws them again.
    kit::ClearRows(con, 21, 23, 1, 80);
    kit::PrintRule(con, 2, 78);
    kit::PrintLine(con, 20, "PRINTING TOTALS THROUGH THE LAST GAME PLAYED ");
    kit::PrintRule(con, 2, 78);
    // Lines come out in table order and item.row is not consulted, so moving an entry moves its
    // line on the paper whatever row it states.
    for (const TotalsItem& item : kTotalsPrintout) {
      if (item.field == LastGameDate) {
        kit::PrintLabelled(con, item.column, item.label, totals.lastGameDate);
      } else {
        // The argument type picks the overload: the int16_t figure widens to int and prints as a
        // number, while the date above goes out as text. The two averages take this same path as
        // whole numbers, with no decimal point added here.
        kit::PrintLabelled(con, item.column, item.label, totals.numbers[item.field]);
      }
    }
    kit::PrintEmptyLine(con);
    kit::PrintEmptyLine(con);
  });
}

}  // namespace

void ViewTeamTotals(GameState& state) {
  console::Console& con = state.con();
  // Every key but Esc leads to another pass, which clears the area, reads the file again and
  // redraws everything, so whatever a printout or message left in the work area is replaced.
  for (;;) {
    kit::ClearWorkArea(con);
    kit::ShowTitle(con, "V I E W  T E A M  S T A T I S T I C S");
    kit::ClearWorkArea(con);
    // The file is read in full before DrawTotals writes its first line, so a failed read leaves no
    // partial list on the screen.
    DrawTotals(con, ReadLatestTotals(con));
    kit::CenterText(con, 21, "      <P>rint     ");
    kit::CenterText(con, 22, "<PgUp> for Previous record     <PgDn> for Next record");
    kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu");
    kit::WaitKeyWithClock(state.ui);
    // This is a reference to the live key, not a copy. It is compared only before PrintTotals or
    // MessageAndWait runs; a test placed after either could see a different key.
    const console::Bytes& pressed = state.ui.LastKey;
    if (pressed == console::keys::kEsc) return;
    if (pressed == "P") {
      PrintTotals(state.ui);
    } else if (pressed != console::keys::kPgUp && pressed != console::keys::kPgDn) {
      // PgUp and PgDn skip this message and simply cause a redraw, since there is only one set of
      // totals to show.
      kit::MessageAndWait(state.ui, "Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>");
    }
  }
}

}  // namespace team
