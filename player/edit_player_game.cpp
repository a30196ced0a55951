// The editing mode, started from the view on the record shown: the record is changed in place
// and the running totals of it and of every later record of the position are brought up to date.
#include <algorithm>

#include "console/key_codes.h"
#include "kit/screen_helpers.h"
#include "season/game_totals.h"
#include "player/screens.h"

namespace player {

namespace {

namespace keys = console::keys;

constexpr int kNameField = 1, kLastField = kFormFieldCount - 1;

// Row 23 says what the keys do: in the fields, and at the prompt that ends the edit.
constexpr const char* kFieldKeys = "<Enter> Next field     <Up> Previous field     <Esc> Undo the field";
constexpr const char* kEndKeys = "<Enter> Keep the changes     <Esc> Discard them     <Up> Edit again";

void ShowKeys(console::Console& con, const char* text) {
  kit::ClearRows(con, 23, 23, 1, 80);
  kit::CenterText(con, 23, text);
}

// Edits the buffer from the player's name until Enter (true) or Esc (false) at the prompt that
// follows Passed Balls; Up there goes back to Passed Balls. Every field starts from the record's
// own text, and the add form's remembered entries are left as they are.
bool EditUntilDecided(PlayerState& state) {
  console::Console& con = state.con();
  int first = kNameField;
  for (;;) {
    ShowKeys(con, kFieldKeys);
    if (!kit::EditFormFields(state.ui, kEntryForm, state.buffer, state.memory, first,
                             kit::FormMode::Editing)) {
      // A refused game number leaves the record's own; editing starts over from the name.
      first = kNameField;
      continue;
    }
    kit::CenterText(con, 19, ">>> Press ENTER to quit editing <<< ");
    ShowKeys(con, kEndKeys);
    for (;;) {
      kit::WaitKeyWithClock(state.ui);
      if (state.ui.LastKey == keys::kEnter) return true;
      if (state.ui.LastKey == keys::kEsc) return false;
      if (state.ui.LastKey == keys::kUp) break;
    }
    kit::ClearRows(con, 19, 19, 2, 78);
    first = kLastField;
  }
}

// The whole file with the buffer as record `record` and every total from it on recomputed,
// written in one atomic replacement. False, and nothing written, when some total would not fit.
bool WriteBack(PlayerState& state, int record) {
  console::Console& con = state.con();
  console::Bytes records = con.ReadAllRecords(state.file->Channel());
  // A partial record left by a write cut short is not part of the file.
  records.resize(records.size() / kPlayerRecordLength * kPlayerRecordLength);
  records.replace(static_cast<std::size_t>(record - 1) * kPlayerRecordLength, kPlayerRecordLength,
                  state.buffer.bytes);
  if (!RecomputeTotalsFrom(records, record)) return false;
  state.file->ReplaceAll(con, records);
  return true;
}

// The index position the record number stands at (1 when it is not there).
int PositionOf(const kit::RecordFile& file, int record) {
  const auto& entries = file.Index().entries();
  const auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const kit::IndexEntry& e) { return e.recordNumber == record; });
  return at == entries.end() ? 1 : static_cast<int>(at - entries.begin()) + 1;
}

}  // namespace

int EditShownRecord(PlayerState& state, const kit::BrowseStep& shown) {
  if (!shown.record) return shown.position;
  console::Console& con = state.con();
  const int record = *shown.record;
  kit::ShowTitle(con, "E D I T  I N D I V I D U A L  S T A T S");
  if (EditUntilDecided(state) && !WriteBack(state, record))
    kit::MessageAndWait(state.ui, "The season totals would not fit the records - not changed");
  // What the file holds now: the record as written back, or as it was; the view draws it again
  // on rows cleared of the edited texts, and its own keys on row 23.
  state.file->Read(con, record, state.buffer.bytes);
  kit::ClearRows(con, 5, 19, 2, 78);
  kit::ClearRows(con, 23, 23, 1, 80);
  kit::ShowTitle(con, "  E D I T   P L A Y E R    R E C O R D S  ");
  return PositionOf(*state.file, record);
}

}  // namespace player
