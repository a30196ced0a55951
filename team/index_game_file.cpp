#include "text/numbers.h"
#include "season/journal.h"
#include "kit/screen_helpers.h"
#include "team/game_state.h"
#include "season/team_totals.h"

namespace team {

kit::JournalCompletion IndexGameFile(GameState& state, JournalWhenReadOnly whenReadOnly) {
  console::Console& con = state.con();
  // A journal that is not a regular file is refused before the game file is so much as made.
  if (con.FileExists(kJournalFileName)) kit::ReadJournal(con, kJournalFileName, kJournalChannel);
  state.file.Open(con);
  const bool readOnly = state.file.IsReadOnly(con);
  const kit::JournalRecordFile files[] = {{state.file.Name(), state.file.Channel(), state.file.RecordLength()}};
  const char* const texts[] = {kTotalsFileName};
  // A write-protected folder keeps its journal until it can be written again.
  const kit::JournalCompletion completed =
      readOnly && whenReadOnly == JournalWhenReadOnly::Keep
          ? kit::JournalCompletion{}
          : kit::CompleteJournal(con, kJournalFileName, kJournalChannel, {files, texts, kTotalsChannel});
  if (state.file.RecordsOnDisk(con) > 0) {
    kit::CenterText(con, 18, "Sorting by Key Name and building the index...");
    state.buffer.bytes = state.file.BuildIndex(con);
    con.MoveCursor(18, 6);
    con.WriteText(console::Bytes(70, ' '));
    con.MoveCursor(18, 12);
    con.WriteInteger(state.RecordCount());
    con.WriteText(std::string("records in ") + kGameFileName + " have been sorted and indexed", true);
  } else {
    if (!readOnly) WriteTotalsFile(con, TeamTotals{});
    kit::CenterText(con, 18, std::string("There are no records in the ") + kGameFileName + " file");
  }
  con.SetCursor(true, 11, 13);
  return completed;
}

}  // namespace team
