// Main-menu choice 2: the form one game of the current position is typed into, then the record
// appended with the position's running totals brought up to date and the index sorted again.
#include <array>

#include "kit/entry_form.h"
#include "kit/screen_helpers.h"
#include "season/game_totals.h"
#include "season/positions.h"
#include "player/screens.h"

namespace player {

namespace {

constexpr int kLabelColumn = 20, kEditColumn = 42;

constexpr std::array<kit::FormField, kFormFieldCount> kFields = {{
    {5, kLabelColumn, "        Game Number: ", kEditColumn, 3, GameNumber},
    {6, kLabelColumn, "      Player's Name: ", kEditColumn, 24, PlayerName},
    {8, kLabelColumn, "       Game at Bats: ", kEditColumn, 2, GameAtBats},
    {9, kLabelColumn, "       Hits in Game: ", kEditColumn, 2, HitsInGame},
    {10, kLabelColumn, "            Doubles: ", kEditColumn, 2, Doubles},
    {11, kLabelColumn, "            Triples: ", kEditColumn, 2, Triples},
    {12, kLabelColumn, "          Home Runs: ", kEditColumn, 2, HomeRuns},
    {13, kLabelColumn, "        Runs Scored: ", kEditColumn, 2, RunsScored},
    {14, kLabelColumn, "     Runs Batted In: ", kEditColumn, 2, RunsBattedIn},
    {15, kLabelColumn, "     Walks Received: ", kEditColumn, 2, WalksReceived},
    {16, kLabelColumn, "   Errors Committed: ", kEditColumn, 2, ErrorsCommitted},
    {17, kLabelColumn, "       Passed Balls: ", kEditColumn, 2, PassedBalls},
}};

constexpr int kErrorsCommittedField = 10;
static_assert(kFields[kErrorsCommittedField].field == ErrorsCommitted);

void DrawForm(PlayerState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "P O S T  I N D I V I D U A L  S T A T S");
  con.MoveCursor(4, 3);
  con.WriteText("Next Game number is: ");
  con.WriteInteger(state.RecordCount() + 1, true);
  state.buffer.Set(PositionPlayed, PositionNumbered(state.position).recordName);
  kit::DrawFormLabels(con, kEntryForm);
  kit::WriteAt(con, 7, kLabelColumn, "    Position Played: " + state.buffer.Get(PositionPlayed));
  state.buffer.ClearGameFields();
}

// The new record's totals build on the position's latest record, whatever record a view or
// Print all left in the buffer.
void TakeLatestTotals(PlayerState& state) {
  if (state.RecordCount() > 0) {
    state.buffer.bytes = state.file->ReadLatest(state.con());
  } else {
    state.buffer.ClearTotals();
  }
}

}  // namespace

const kit::EntryForm kEntryForm{kFields, {kErrorsCommittedField, kit::PageMove::Next, kit::PageMove::Next}};

void AddPlayerGame(PlayerState& state) {
  console::Console& con = state.con();
  if (state.file->IsFull()) {
    kit::MessageAndWait(state.ui, "This position's file is full - no more games can be added");
    return;
  }
  TakeLatestTotals(state);
  // Esc at the confirmation leaves the form with nothing stored.
  const auto draw = [&] { DrawForm(state); };
  if (!kit::FillEntryForm(state.ui, kEntryForm, state.buffer, state.memory, draw, 19)) return;
  if (!UpdateTotals(state.buffer)) {
    kit::MessageAndWait(state.ui, "The season totals would not fit the record - game not added");
    return;
  }
  // Append flushes the record to the disk before the index is sorted and the menu comes back.
  state.file->Append(con, state.buffer.bytes);
  state.file->Resort(con, 12);
}

}  // namespace player
