/*
 * Lays out a pitcher record for the entry form, the screen and the printer. Constant tables pair
 * labels with record fields, and the functions hand them with the caller's record to the kit
 * helpers, keeping no state. The one-record sheet runs inside PrintWhole, while the print-all
 * header and block just send lines and leave the waiting to their caller.
 */
#include "pitcher/pitcher_display.h"

#include <array>
#include <span>
#include <string_view>

#include "kit/entry_form.h"
#include "kit/labelled_items.h"
#include "kit/print_lines.h"
#include "kit/print_wait.h"
#include "pitcher/entry_form_table.h"

namespace pitcher {

namespace {

// Left column first, top to bottom, then the right column.
constexpr std::array<kit::LabelledField, 15> kRecordDisplay = {{
    {5, 10, "     Game Number: ", GameNumber},
    {6, 10, "  Pitcher's name: ", PitcherName},
    {7, 10, " Game Appearance: ", GameAppearance},
    {8, 10, " Innings Pitched: ", InningsPitched},
    {9, 10, "            Hits: ", HitsGivenUp},
    {10, 10, " Extra Base Hits: ", ExtraBaseHits},
    {11, 10, "           Walks: ", Walks},
    {12, 10, "     Earned Runs: ", EarnedRuns},
    {13, 10, "    Wild Pitches: ", WildPitches},
    {7, 45, "          Total Innings: ", TotalInnings},
    {8, 45, "            Total Hits : ", TotalHits},
    {9, 45, "           Total Walks : ", TotalWalks},
    {10, 45, " Total Extra Base Hits : ", TotalExtraBaseHits},
    {11, 45, "    Total Wild Pitches : ", TotalWildPitches},
    {12, 45, "     Total Earned Runs : ", TotalEarnedRuns},
}};

// Each total lands at column 67.
constexpr std::array<kit::PrintedLine, 8> kRecordPrintout = {{
    {{1, "   Pitcher's name: ", PitcherName}},
    {{1, "  Game Appearance: ", GameAppearance}},
    {{1, "  Innings Pitched: ", InningsPitched}, {42, "          Total Innings: ", TotalInnings}},
    {{1, "     HitsGiven Up: ", HitsGivenUp}, {43, "           Total Hits : ", TotalHits}},
    {{1, "  Extra Base Hits: ", ExtraBaseHits}, {41, "            Total Walks : ", TotalWalks}},
    {{1, "            Walks: ", Walks}, {42, " Total Extra Base Hits : ", TotalExtraBaseHits}},
    {{1, "      Earned Runs: ", EarnedRuns}, {40, "      Total Wild Pitches : ", TotalWildPitches}},
    {{1, "     Wild Pitches: ", WildPitches}, {40, "       Total Earned Runs : ", TotalEarnedRuns}},
}};

// Print-all puts the game number under the name, which the one-record sheet leaves out.
constexpr std::array<kit::PrintedLine, 1> kGameNumberLine = {{{{1, "      Game Number: ", GameNumber}}}};

// The split is by position: the name has to stay the first row of kRecordPrintout, so that
// print-all can put the game number after it.
const std::span<const kit::PrintedLine> kNameLine = std::span(kRecordPrintout).first(1);
// The other seven of the eight rows; a row added at the table's end reaches both printouts.
const std::span<const kit::PrintedLine> kFigureLines = std::span(kRecordPrintout).subspan(1);

}  // namespace

// The hint is the record count plus one, so an empty file gives 1; it is not worked out from the
// game numbers stored.
void ShowEntryLabels(console::Console& con, const PitcherGameRecord& record, int recordCount) {
  con.MoveCursor(4, 3);
  con.WriteText("Next game number will be: ");
  con.WriteInteger(recordCount + 1, true);
  kit::DrawFormLabels(con, kEntryForm);
  // Index 1 must remain the name's row in kEntryFields; nothing checks this.
  const kit::FormField& name = kEntryFields[1];
  // The label is 18 characters from column 10, so the name starts at column 28.
  con.MoveCursor(name.row, name.labelColumn + static_cast<int>(std::string_view(name.label).size()));
  con.WriteText(record.Get(PitcherName), true);
}

void ShowPitcherRecord(console::Console& con, const PitcherGameRecord& record) {
  kit::DrawLabelledFields(con, kRecordDisplay, record);
}

void PrintPitcherRecord(kit::Ui& ui, const PitcherGameRecord& record) {
  console::Console& con = ui.con;
  kit::PrintWhole(ui, [&] {
    for (int i = 0; i < 3; ++i) kit::PrintEmptyLine(con);
    kit::PrintBanner(con, 13, " P R I N T I N G  P I T C H E R  S T A T I S T I C S ");
    // Innings and hits share a line with their own totals; the later lines do not, such as Extra
    // Base Hits beside Total Walks.
    kit::PrintFieldLines(con, kRecordPrintout, record);
    kit::PrintRule(con, 2, 78);
    kit::PrintEmptyLine(con);
  });
}

void PrintAllHeader(console::Console& con) {
  kit::PrintBanner(con, 7, "P R I N T I N G   A L L   P I T C H I N G   S T A T I S T I C S ");
}

// Print-all passes the shared buffer here, so it must already hold the record to print.
void PrintRecordBlock(console::Console& con, const PitcherGameRecord& record) {
  kit::PrintRule(con, 2, 78);
  kit::PrintFieldLines(con, kNameLine, record);
  kit::PrintFieldLines(con, kGameNumberLine, record);
  kit::PrintFieldLines(con, kFigureLines, record);
  kit::PrintRule(con, 2, 78);
  kit::PrintEmptyLine(con);
}

}  // namespace pitcher
