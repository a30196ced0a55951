// Main-menu choice 5: copies the unmarked records in key order into a work file that takes the
// game file's place; the old file is kept as the backup.
#include <string>

#include "kit/screen_helpers.h"
#include "team/screens.h"

namespace team {

namespace {

constexpr int kWorkChannel = 2;

bool ConfirmAtWarning(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "   D E L E T E  P L A Y E R   R E C O R D S   ");
  kit::DrawBox(con, kit::kSingleLine, 7, 25, 9, 56);
  kit::CenterText(con, 8, ">>> W A R N I N G <<<");
  kit::CenterText(con, 11, std::string("This procedure filters ") + kGameFileName + ", removing ");
  kit::CenterText(con, 12, "all records marked for deletion. Copy records marked ");
  kit::CenterText(con, 13, "for deletion to the printer if the information they ");
  kit::CenterText(con, 14, "contain will be needed subsequently ");
  kit::CenterText(con, 16, std::string("Press <Enter> to delete ") + kGameFileName + ", ");
  kit::CenterText(con, 17, "Press <Esc> to return to Main Menu  ");
  return kit::WaitForEnterOrEsc(state.ui);
}

// The unmarked records in key order, from one read of the game file; the buffer ends holding
// the last record checked, as it would after reading them one by one.
console::Bytes UnmarkedInKeyOrder(GameState& state) {
  const console::Bytes all = state.file.ReadAll(state.con());
  const kit::KeyIndex& index = state.file.Index();
  const std::size_t length = kGameRecordLength;
  console::Bytes kept;
  kept.reserve(all.size());
  for (int position = 1; position <= index.Count(); ++position) {
    const std::size_t at = static_cast<std::size_t>(index.RecordNumber(position) - 1) * length;
    const std::string_view record = std::string_view(all).substr(at, length);
    if (record[kGameFields[DeleteMark].offset] != '*') kept.append(record);
    if (position == index.Count()) {
      state.buffer.bytes.assign(record);
      state.LastKeyName() = state.file.KeyAt(position);
    }
  }
  return kept;
}

// Returns the number of records kept.
int CopyUnmarked(GameState& state) {
  console::Console& con = state.con();
  const console::Bytes kept = UnmarkedInKeyOrder(state);
  // The count the user would have seen go by ends at the last record.
  if (state.RecordCount() > 0) {
    con.MoveCursor(6, 20);
    con.WriteText("Checking Record Number:");
    con.WriteInteger(state.RecordCount(), true);
  }
  if (con.FileExists(kWorkFileName)) con.DeleteFile(kWorkFileName);
  con.OpenRecordFile(kWorkFileName, kWorkChannel, kGameRecordLength);
  if (!kept.empty()) con.WriteRecords(kWorkChannel, 1, kept);
  // On disk before any name changes, so the new file is whole whenever it is in place.
  con.SyncFile(kWorkChannel);
  return static_cast<int>(kept.size() / kGameRecordLength);
}

// At every moment "DralGame.DAT" names either the old file or the new one, and the backup is
// a file of its own: were it a second name of the game file, every later post would change it.
void RotateFiles(console::Console& con) {
  con.CloseAll();
  if (con.ExchangeFiles(kWorkFileName, kGameFileName)) {
    // The work file's name now holds the old game file, which becomes the backup (named as
    // this program spells it).
    if (con.FileExists(kBackupFileName)) con.DeleteFile(kBackupFileName);
    con.RenameFile(kWorkFileName, kBackupFileName);
    return;
  }
  con.CopyFile(kGameFileName, kBackupFileName);
  con.RenameFile(kWorkFileName, kGameFileName);
}

}  // namespace

void DeleteMarkedRecords(GameState& state) {
  if (!ConfirmAtWarning(state)) return;
  console::Console& con = state.con();
  // Records past the index's reach would not be copied: refuse rather than lose them.
  if (con.FileLength(kGameChannel) / kGameRecordLength > state.RecordCount()) {
    kit::MessageAndWait(state.ui, "Too many records to filter - nothing was deleted");
    return;
  }
  // A game file the user has write-protected is not replaced until they take the protection off.
  con.EnsureWritable(kGameChannel);
  kit::ClearWorkArea(con);
  const int kept = CopyUnmarked(state);
  con.MoveCursor(10, 20);
  con.WriteText(kGameFileName);
  con.WriteText(" now contains");
  con.WriteInteger(kept);
  con.WriteText("records", true);
  RotateFiles(con);
  IndexGameFile(state);
  kit::CenterText(con, 23, "Press any key to continue...");
  kit::WaitKeyWithClock(state.ui);
}

}  // namespace team
