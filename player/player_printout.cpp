/*
 * Puts the record held in the shared buffer on the screen or on paper. Two constant tables pair
 * each label with a field of the record, and the kit's drawing and printing calls walk them, so a
 * layout changes in the table and not in the code. The buffer has to be filled beforehand, since
 * no record is read from the file here. Showing a record also writes the position's name into the
 * buffer, and a later printout of that buffer carries it.
 */
#include "player/player_printout.h"

#include "text/numbers.h"
#include "kit/print_lines.h"
#include "kit/print_wait.h"
#include "kit/screen_helpers.h"
#include "season/positions.h"

namespace player {

// Each entry is row, column, label and field. Labels are padded to 20 characters on the left and
// 21 on the right, so they end in line; a new label needs the same width.
const std::array<kit::LabelledField, 26> kRecordDisplay = {{
    {5, 7, "       Game Number: ", GameNumber},
    {6, 7, "            Player: ", PlayerName},
    {7, 7, "   Position Played: ", PositionPlayed},
    {8, 7, "      Game at Bats: ", GameAtBats},
    {9, 7, "      Hits in Game: ", HitsInGame},
    {10, 7, "           Doubles: ", Doubles},
    {11, 7, "           Triples: ", Triples},
    {12, 7, "         Home Runs: ", HomeRuns},
    {13, 7, "       Runs Scored: ", RunsScored},
    {14, 7, "    Runs Batted In: ", RunsBattedIn},
    {15, 7, "    Walks Received: ", WalksReceived},
    {16, 7, "  Errors Committed: ", ErrorsCommitted},
    {17, 7, "      Passed Balls: ", PassedBalls},
    {5, 45, "      Total at Bats: ", TotalAtBats},
    {6, 45, "         Total Hits: ", TotalHits},
    {7, 45, "      Total Doubles: ", TotalDoubles},
    {8, 45, "      Total Triples: ", TotalTriples},
    {9, 45, "    Total Home Runs: ", TotalHomeRuns},
    {10, 45, "  Total Runs Scored: ", TotalRunsScored},
    {11, 45, "       RBIs to date: ", RbisToDate},
    {12, 45, "       Total Errors: ", TotalErrors},
    {13, 45, "        Total Walks: ", TotalWalks},
    {14, 45, " Total Passed Balls: ", TotalPassedBalls},
    {15, 45, "        Total Bases: ", TotalBases},
    {16, 45, "   Slugging Percent: ", SluggingPercent},
    {17, 45, "    Batting Average: ", BattingAverage},
}};

// Walks come before errors here, after them on screen.
const std::array<kit::PrintedLine, 13> kRecordBody = {{
    {{1, "      Game Number: ", GameNumber}, {45, "      Total at Bats: ", TotalAtBats}},
    {{1, "           Player: ", PlayerName}, {45, "         Total Hits: ", TotalHits}},
    {{1, "  Position Played: ", PositionPlayed}, {45, "      Total Doubles: ", TotalDoubles}},
    {{1, "     Game at Bats: ", GameAtBats}, {50, " Total Triples: ", TotalTriples}},
    {{1, "     Hits in Game: ", HitsInGame}, {48, " Total Home Runs: ", TotalHomeRuns}},
    {{1, "          Doubles: ", Doubles}, {47, "Total Runs Scored: ", TotalRunsScored}},
    {{1, "          Triples: ", Triples}, {51, " RBIs to date: ", RbisToDate}},
    {{1, "        Home Runs: ", HomeRuns}, {50, "   Total Walks: ", TotalWalks}},
    {{1, "      Runs Scored: ", RunsScored}, {49, "   Total Errors: ", TotalErrors}},
    {{1, "   Runs Batted In: ", RunsBattedIn}, {45, " Total Passed Balls: ", TotalPassedBalls}},
    {{1, "   Walks Received: ", WalksReceived}, {52, " Total Bases: ", TotalBases}},
    {{1, " Errors Committed: ", ErrorsCommitted}, {46, " Slugging Percent : ", SluggingPercent}},
    {{1, "     Passed Balls: ", PassedBalls}, {49, "Batting Average: ", BattingAverage}},
}};

// A position must be open: state.position is 0 otherwise, which PositionNumbered does not accept.
void ShowPlayerRecord(PlayerState& state) {
  console::Console& con = state.con();
  // Set before drawing, because the fields are drawn from the buffer. The name comes from the open
  // position, whatever the record itself held, and only the buffer changes.
  state.buffer.Set(PositionPlayed, PositionNumbered(state.position).recordName);
  kit::ClearRows(con, 19, 19, 2, 78);
  kit::DrawLabelledFields(con, kRecordDisplay, state.buffer);
}

// Prints the lines alone; banner, rules and spacing are left to the caller, which frames them
// differently for one record and for a full list.
void PrintRecordBody(console::Console& con, const PlayerRecord& record) {
  kit::PrintFieldLines(con, kRecordBody, record);
}

// What is printed is the buffer as it stands; slot serves the message alone and selects no record.
void PrintPlayerRecord(PlayerState& state, int slot) {
  console::Console& con = state.con();
  kit::ClearRows(con, 21, 23, 1, 80);
  kit::CenterText(con, 23, "Printing record number" + console::IntegerText(slot));
  kit::PrintWhole(state.ui, [&] {
    kit::PrintBanner(con, 14, " I N D I V I D U A L  G A M E  S T A T I S T I C S ");
    PrintRecordBody(con, state.buffer);
    kit::PrintRule(con, 2, 78);
    kit::PrintEmptyLine(con);
  });
}

}  // namespace player
