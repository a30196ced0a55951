#include "kit/delimited.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace team {

void WriteTotalsFile(console::Console& con, const TeamTotals& totals) {
  std::vector<kit::Field> line;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    if (f == LastGameDate) {
      line.emplace_back(totals.lastGameDate);
    } else {
      line.emplace_back(static_cast<int>(totals.numbers[f]));
    }
  }
  con.OpenTextFile(kTotalsFileName, kTotalsChannel, console::TextMode::Output);
  for (int i = 0; i < kTotalsLines; ++i) kit::WriteFields(con, kTotalsChannel, line);
  con.CloseChannel(kTotalsChannel);
}

}  // namespace team
