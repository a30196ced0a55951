/*
 * Lays out one game record twice: as a two-column screen display and as a numbered list for the
 * printer. Both layouts are constant tables that pair a position and a label with a field of the
 * record, and shared routines walk them, so a change of wording or place is made in the table
 * alone. The drawing and printing functions take the record as const and keep no state of their
 * own. The browser uses both forms, while the print-all listing reads the printer table directly.
 */
#include "team/game_printout.h"

#include "kit/screen_helpers.h"
#include "kit/print_lines.h"
#include "kit/print_wait.h"

namespace team {

// Each entry gives row, column, label and field. The labels are all 18 characters wide, so a value
// set right after a label at column 2 starts at column 20, and a 20-character opponent name ends
// at column 39, just short of the second column at 40.
const std::array<kit::LabelledField, 20> kRecordDisplay = {{
    {5, 2, "     Game Number: ", KeyName},
    {5, 40, "    Date of Game: ", GameDate},
    {6, 2, "   Opponent Name: ", OpponentName},
    {6, 40, "       Our Score: ", OurScore},
    {7, 2, "     Their Score: ", TheirScore},
    {7, 40, "  Innings Played: ", InningsPlayed},
    {8, 2, "    Game at bats: ", AtBats},
    {8, 40, "         Doubles: ", Doubles},
    {9, 2, "         Triples: ", Triples},
    {9, 40, "        HomeRuns: ", HomeRuns},
    {10, 2, "      Hits by us: ", Hits},
    {10, 40, "  Runs Batted In: ", RunsBattedIn},
    {11, 2, "           Walks: ", Walks},
    {11, 40, "     Game Errors: ", Errors},
    {12, 2, "    Passed Balls: ", PassedBalls},
    {12, 40, "   Hits Given Up: ", HitsGivenUp},
    {13, 2, " Opp Earned Runs: ", EarnedRunsOpp},
    {13, 40, "    Wild Pitches: ", WildPitches},
    {14, 2, "  Date Next Game: ", NextGameDate},
    {14, 40, "   Next Opponent: ", NextOpponent},
}};

// The numbers are plain text inside the labels, so adding or removing a line means renumbering
// those after it by hand. Each label is padded to 33 characters to keep the values in one column.
const std::array<kit::PrintedLine, 18> kRecordPrintout = {{
    {{15, " (1)             NUMBER OF GAME: ", KeyName}},
    {{15, " (2)               DATE OF GAME: ", GameDate}},
    {{15, " (3)            OPPONENT'S NAME: ", OpponentName}},
    {{15, " (4)                  Our Score: ", OurScore}},
    {{15, " (5)                Their Score: ", TheirScore}},
    {{15, " (6)             Innings Played: ", InningsPlayed}},
    {{15, " (7)               Game At bats: ", AtBats}},
    {{15, " (8)                    Doubles: ", Doubles}},
    {{15, " (9)                    Triples: ", Triples}},
    {{15, " (10)                  HomeRuns: ", HomeRuns}},
    {{15, " (11)                Hits by us: ", Hits}},
    {{15, " (12)                     Walks: ", Walks}},
    {{15, " (13)         Game Errors by us: ", Errors}},
    {{15, " (14)             Hits Given Up: ", HitsGivenUp}},
    {{15, " (15)      Opponent Earned Runs: ", EarnedRunsOpp}},
    {{15, " (16)              Wild Pitches: ", WildPitches}},
    {{15, " (17)         Date Of Next Game: ", NextGameDate}},
    {{15, " (18)             Next Opponent: ", NextOpponent}},
}};

void DrawRecordDisplay(console::Console& con, const GameRecord& record) {
  // The mark line is drawn only for a marked record, so it has to be wiped first or it would stay
  // on screen after an unmark or a move to an unmarked record.
  kit::ClearRows(con, 19, 19, 2, 78);
  kit::DrawLabelledFields(con, kRecordDisplay, record);
  if (record.IsMarked()) kit::CenterText(con, 19, ">>> This Record is Marked for Deletion <<<");
}

void PrintRecordItems(console::Console& con, const GameRecord& record) {
  kit::PrintFieldLines(con, kRecordPrintout, record);
}

void PrintSingleRecord(kit::Ui& ui, const GameRecord& record) {
  console::Console& con = ui.con;
  // The whole printout is passed as one block, with 21 lines after the banner: 18 items, the rule
  // and two empty lines. The block captures by reference, so the record must stay alive until the
  // call ends.
  kit::PrintWhole(ui, [&] {
    kit::PrintBanner(con, 7, " P R I N T I N G  A  S I N G L E  G A M E  R E C O R D ");
    PrintRecordItems(con, record);
    kit::PrintRule(con, 10, 75);
    kit::PrintEmptyLine(con);
    kit::PrintEmptyLine(con);
  });
}

}  // namespace team
