#include "text/errors.h"
#include "season/delimited_file.h"
#include "season/journal.h"
#include "season/season_files.h"
#include "season/team_totals.h"

namespace team {

namespace {

// A totals file that cannot be read as its lines of fields in range is answered as one that
// ends too soon: the trap's import help, then the menu (a post stores its game all the same).
[[noreturn]] void Damaged(console::DataFiles& con) {
  con.Guarded(console::Operation::ReadField, [] { console::Raise(console::kInputPastEnd); });
  console::Raise(console::kInputPastEnd);
}

int16_t ReadTotal(console::DataFiles& con) {
  try {
    return kit::ReadIntegerField(con, kTotalsChannel);
  } catch (const console::BasicError& e) {
    if (e.number != console::kOverflow) throw;
  }
  con.CloseChannel(kTotalsChannel);
  Damaged(con);
}

TeamTotals ReadTotalsLine(console::DataFiles& con) {
  TeamTotals totals;
  for (int f = 0; f < kTotalFieldCount; ++f) {
    if (f == LastGameDate) {
      // Shown and printed as the game date it is: never wider than a record's date.
      totals.lastGameDate = kit::ReadTextField(con, kTotalsChannel)
                                .substr(0, static_cast<std::size_t>(kGameFields[GameDate].width));
    } else {
      totals.numbers[f] = ReadTotal(con);
    }
  }
  return totals;
}

// A read that failed part way (the trap went back to the menu) may have left the channel open.
void OpenForReading(console::DataFiles& con) {
  kit::OpenForReading(con, kTotalsFileName, kTotalsChannel);
}

}  // namespace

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

void WriteTotalsFile(console::DataFiles& con, const TeamTotals& totals) {
  kit::ReplaceTextFile(con, kTotalsFileName, kTotalsChannel, TotalsFileText(totals));
}

TeamTotals ReadLatestTotals(console::DataFiles& con) {
  OpenForReading(con);
  TeamTotals totals;
  while (!con.AtEndOfFile(kTotalsChannel)) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

TeamTotals ReadTotalsForUpdate(console::DataFiles& con) {
  OpenForReading(con);
  TeamTotals totals;
  for (int line = 0; line < kTotalsLines; ++line) totals = ReadTotalsLine(con);
  con.CloseChannel(kTotalsChannel);
  return totals;
}

}  // namespace team
