/*
 * Reads and writes the cumulative totals as a text file of identical lines. The fields carry no
 * names, so their order in TotalField is the file format, and the reader and the writer must walk
 * it alike. Writing replaces the whole text, while both readers keep the last line they read.
 */
#include "kit/delimited_file.h"
#include "kit/journal.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace team {

namespace {

TeamTotals ReadTotalsLine(console::Console& con) {
  TeamTotals totals;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    // The date is the one text field; its slot in numbers stays zero.
    if (f == LastGameDate) {
      totals.lastGameDate = kit::ReadTextField(con, kTotalsChannel);
    } else {
      totals.numbers[f] = kit::ReadIntegerField(con, kTotalsChannel);
    }
  }
  return totals;
}

// A read that failed part way (the trap went back to the menu) may have left the channel open.
void OpenForReading(console::Console& con) {
  kit::OpenForReading(con, kTotalsFileName, kTotalsChannel);
}

}  // namespace

// Builds one line and repeats it, giving 18 times 18, or 324 fields.
console::Bytes TotalsFileText(const TeamTotals& totals) {
  std::vector<kit::Field> line;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    if (f == LastGameDate) {
      line.emplace_back(totals.lastGameDate);
    } else {
      line.emplace_back(static_cast<int>(totals.numbers[f]));
    }
  }
  console::Bytes text;
  for (int i = 0; i < kTotalsLines; ++i) text += kit::FieldsLine(line);
  return text;
}

void WriteTotalsFile(console::Console& con, const TeamTotals& totals) {
  kit::ReplaceTextFile(con, kTotalsFileName, kTotalsChannel, TotalsFileText(totals));
}

TeamTotals ReadLatestTotals(console::Console& con) {
  OpenForReading(con);
  // A file with no lines leaves these zero totals and an empty date as the result.
  TeamTotals totals;
  while (!con.AtEndOfFile(kTotalsChannel)) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

TeamTotals ReadTotalsForUpdate(console::Console& con) {
  OpenForReading(con);
  TeamTotals totals;
  // Reads exactly 18 lines without testing for the end, so it relies on the file being complete.
  for (int line = 0; line < kTotalsLines; ++line) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

}  // namespace team
