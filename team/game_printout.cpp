#include "team/game_printout.h"

#include "kit/screen_helpers.h"
#include "team/print_lines.h"

namespace team {

const std::array<RecordItem, 20> kRecordDisplay = {{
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

const std::array<RecordItem, 18> kRecordPrintout = {{
    {1, 15, " (1)             NUMBER OF GAME: ", KeyName},
    {2, 15, " (2)               DATE OF GAME: ", GameDate},
    {3, 15, " (3)            OPPONENT'S NAME: ", OpponentName},
    {4, 15, " (4)                  Our Score: ", OurScore},
    {5, 15, " (5)                Their Score: ", TheirScore},
    {6, 15, " (6)             Innings Played: ", InningsPlayed},
    {7, 15, " (7)               Game At bats: ", AtBats},
    {8, 15, " (8)                    Doubles: ", Doubles},
    {9, 15, " (9)                    Triples: ", Triples},
    {10, 15, " (10)                  HomeRuns: ", HomeRuns},
    {11, 15, " (11)                Hits by us: ", Hits},
    {12, 15, " (12)                     Walks: ", Walks},
    {13, 15, " (13)         Game Errors by us: ", Errors},
    {14, 15, " (14)             Hits Given Up: ", HitsGivenUp},
    {15, 15, " (15)      Opponent Earned Runs: ", EarnedRunsOpp},
    {16, 15, " (16)              Wild Pitches: ", WildPitches},
    {17, 15, " (17)         Date Of Next Game: ", NextGameDate},
    {18, 15, " (18)             Next Opponent: ", NextOpponent},
}};

void DrawRecordDisplay(console::Console& con, const GameRecord& record) {
  kit::ClearRows(con, 19, 19, 2, 78);
  for (const RecordItem& item : kRecordDisplay) {
    con.MoveCursor(item.row, item.column);
    con.WriteText(item.label);
    con.WriteText(record.Get(item.field), true);
  }
  if (record.IsMarked()) kit::CenterText(con, 19, ">>> This Record is Marked for Deletion <<<");
}

void PrintRecordItems(console::Console& con, const GameRecord& record) {
  for (const RecordItem& item : kRecordPrintout)
    PrintLabelled(con, item.column, item.label, record.Get(item.field));
}

void PrintSingleRecord(console::Console& con, const GameRecord& record) {
  PrintRule(con, 2, 78);
  PrintLine(con, 7, " P R I N T I N G  A  S I N G L E  G A M E  R E C O R D ");
  PrintRule(con, 2, 78);
  PrintRecordItems(con, record);
  PrintRule(con, 10, 75);
  PrintEmptyLine(con);
  PrintEmptyLine(con);
  con.EndPrintout();
}

}  // namespace team
