#include "console/numbers.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"
#include "team/team_totals.h"

namespace team {

namespace {

void IndexRecords(GameState& state) {
  console::Console& con = state.con();
  kit::CenterText(con, 18, "Sorting by Key Name and building the index...");
  con.MoveCursor(18, 63);
  con.SetCursor(true, 0, 13);
  con.Flush();
  // One read of the whole file gives the same entries as reading record by record.
  const console::Bytes all = con.ReadAllRecords(kGameChannel);
  kit::BuildKeyIndex(state.index, all, kGameRecordLength, 0);
  const std::size_t last = static_cast<std::size_t>(state.RecordCount() - 1) * kGameRecordLength;
  state.buffer.bytes = all.substr(last, kGameRecordLength);
  con.MoveCursor(18, 6);
  con.WriteText(console::Bytes(70, ' '));
  con.MoveCursor(18, 12);
  con.WriteInteger(state.RecordCount());
  con.WriteText(std::string("records in ") + kGameFileName + " have been sorted and indexed", true);
}

}  // namespace

void IndexGameFile(GameState& state) {
  console::Console& con = state.con();
  con.OpenRecordFile(kGameFileName, kGameChannel, kGameRecordLength);
  state.index.Clear();
  if (con.FileLength(kGameChannel) / kGameRecordLength > 0) {
    IndexRecords(state);
  } else {
    WriteTotalsFile(con, TeamTotals{});
    kit::CenterText(con, 18, std::string("There are no records in the ") + kGameFileName + " file");
  }
  con.SetCursor(true, 11, 13);
}

}  // namespace team
