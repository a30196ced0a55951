#include "kit/delimited.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace team {

namespace {

TeamTotals ReadTotalsLine(console::Console& con) {
  TeamTotals totals;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    if (f == LastGameDate) {
      totals.lastGameDate = kit::ReadTextField(con, kTotalsChannel);
    } else {
      totals.numbers[f] = kit::ReadIntegerField(con, kTotalsChannel);
    }
  }
  return totals;
}

// A read that failed part way (the trap went back to the menu) may have left the channel open.
void Open(console::Console& con, console::TextMode mode) {
  con.CloseChannel(kTotalsChannel);
  con.OpenTextFile(kTotalsFileName, kTotalsChannel, mode);
}

}  // namespace

void WriteTotalsFile(console::Console& con, const TeamTotals& totals) {
  std::vector<kit::Field> line;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    if (f == LastGameDate) {
      line.emplace_back(totals.lastGameDate);
    } else {
      line.emplace_back(static_cast<int>(totals.numbers[f]));
    }
  }
  Open(con, console::TextMode::Output);
  for (int i = 0; i < kTotalsLines; ++i) kit::WriteFields(con, kTotalsChannel, line);
  con.CloseChannel(kTotalsChannel);
}

TeamTotals ReadLatestTotals(console::Console& con) {
  Open(con, console::TextMode::Input);
  TeamTotals totals;
  while (!con.AtEndOfFile(kTotalsChannel)) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

TeamTotals ReadTotalsForUpdate(console::Console& con) {
  Open(con, console::TextMode::Input);
  TeamTotals totals;
  for (int line = 0; line < kTotalsLines; ++line) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

}  // namespace team
