// Main-menu choice 1: the form a game is typed into, then the record appended, its figures
// added into the season totals and the index sorted again.
#include <array>

#include "kit/entry_form.h"
#include "kit/error_trap.h"
#include "season/journal.h"
#include "kit/screen_helpers.h"
#include "team/screens.h"
#include "season/team_totals.h"

namespace team {

namespace {

// Figures are edited 5 wide into 4-character fields: a fifth character is dropped when stored.
constexpr std::array<kit::FormField, kFormFieldCount> kFields = {{
    {5, 2, "      Game Number: ", 20, 5, KeyName},
    {5, 40, "     Date of Game: ", 58, 8, GameDate},
    {6, 2, "  Opponent's Name: ", 20, 20, OpponentName},
    {6, 40, "        Our Score: ", 58, 5, OurScore},
    {7, 2, "      Their Score: ", 20, 5, TheirScore},
    {7, 40, "   Innings Played: ", 58, 5, InningsPlayed},
    {8, 2, "     Game at bats: ", 20, 5, AtBats},
    {8, 40, "          Doubles: ", 58, 5, Doubles},
    {9, 2, "          Triples: ", 20, 5, Triples},
    {9, 40, "         HomeRuns: ", 58, 5, HomeRuns},
    {10, 2, "             Hits: ", 20, 5, Hits},
    {10, 40, "   Runs Batted In: ", 58, 5, RunsBattedIn},
    {11, 2, "            Walks: ", 20, 5, Walks},
    {11, 40, "           Errors: ", 58, 5, Errors},
    {12, 2, "     Passed Balls: ", 20, 5, PassedBalls},
    {12, 40, "    Hits Given Up: ", 58, 5, HitsGivenUp},
    {13, 2, "  Earned Runs Opp: ", 20, 5, EarnedRunsOpp},
    {13, 40, "     Wild Pitches: ", 58, 5, WildPitches},
    {14, 2, "   Date Next Game: ", 20, 8, NextGameDate},
    {14, 40, "    Next Opponent: ", 58, 20, NextOpponent},
}};

// Up on the first field wraps to the last; PgUp and PgDn go to the first and the last.
constexpr kit::EntryForm kForm{kFields, {kFormFieldCount - 1, kit::PageMove::ToFirst, kit::PageMove::ToLast}};

void DrawForm(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::ShowTitle(con, "  A D D  T E A M  S T A T I S T I C S  ");
  kit::ClearWorkArea(con);
  con.MoveCursor(4, 3);
  con.WriteText("Next Game Number is: ");
  con.WriteInteger(state.RecordCount() + 1, true);
  kit::DrawFormLabels(con, kForm);
}

void SortIndex(GameState& state) {
  console::Console& con = state.con();
  kit::ClearRows(con, 23, 23, 1, 80);
  kit::CenterText(con, 23, "Adding the record and re-sorting the index...");
  state.file.Resort(con);
  con.SetCursor(true, 11, 13);
}

// A post a crash cut short while the files were write-protected is kept until they can be
// written: it is completed before the next game is posted (as a start would), so that the new
// journal never takes its place.
void CompleteKeptJournal(GameState& state) {
  console::Console& con = state.con();
  if (!con.FileExists(kJournalFileName)) return;
  con.CloseChannel(kGameChannel);
  IndexGameFile(state, JournalWhenReadOnly::Complete);
}

// The totals a game is added to. Where the game file is empty and there is no totals file (a
// write-protected folder, where the start writes none), the season starts from zero totals as
// the start would have written them.
TeamTotals TotalsBeforePost(GameState& state) {
  if (state.RecordCount() == 0 && !state.con().FileExists(kTotalsFileName)) return TeamTotals{};
  return ReadTotalsForUpdate(state.con());
}

// A totals file that is missing or cannot be read (the faults the trap answers by going back
// to the menu), held back from the trap until the record is stored.
struct TotalsUnreadable {
  console::BasicError error;
};

TeamTotals TotalsOrUnreadable(GameState& state) {
  console::Console& con = state.con();
  const console::Console::FaultHandler trap = con.faultHandler();
  con.SetFaultHandler([&trap](const console::BasicError& e) {
    if (!trap) throw e;
    if (e.number == console::kFileNotFound || e.number == console::kInputPastEnd) throw TotalsUnreadable{e};
    trap(e);
  });
  struct PutBack {
    console::Console& con;
    const console::Console::FaultHandler& trap;
    ~PutBack() { con.SetFaultHandler(trap); }
  } putBack{con, trap};
  return TotalsBeforePost(state);
}

// Totals that cannot be read leave the record stored all the same, before the user is told:
// appended, flushed, counted and sorted into the index. Then the trap says what is wrong with
// the totals and goes back to the menu; the totals are behind until a repair.
void StoreRecord(GameState& state) {
  state.buffer.Set(DeleteMark, " ");
  state.buffer.Set(Reserved, console::Bytes(static_cast<std::size_t>(state.buffer.Width(Reserved)), '\0'));
  CompleteKeptJournal(state);
  TotalsUpdate update;
  try {
    update = AddGameToTotals(TotalsOrUnreadable(state), state.buffer);
  } catch (const TotalsUnreadable& unreadable) {
    state.file.Append(state.con(), state.buffer.bytes);
    SortIndex(state);
    state.con().Guarded(console::Operation::ReadField, [&] { throw unreadable.error; });
    throw kit::ResumeAtMainMenu{};
  }
  if (update.outcome == TotalsOutcome::GameNumberOutOfRange) {
    kit::MessageAndWait(state.ui, "Game number too large for the season totals - not added");
    return;
  }
  if (update.outcome == TotalsOutcome::TotalOutOfRange) {
    kit::MessageAndWait(state.ui, "This game would overflow the season totals - not added");
    return;
  }
  // The record and the totals reach the disk together or not at all: the journal holds both
  // until both are in place.
  console::Console& con = state.con();
  const console::Bytes totalsText = TotalsFileText(update.totals);
  using Write = kit::JournalWrite;
  const std::vector<Write> writes = {
      {Write::Kind::Record, kGameFileName, state.RecordCount() + 1, state.buffer.bytes},
      {Write::Kind::WholeFile, kTotalsFileName, 0, totalsText}};
  kit::WriteJournal(con, kJournalFileName, kJournalChannel, writes);
  {
    // A fault reported from here on takes the post back until it is retried.
    kit::JournalledPost post(con, kJournalFileName, writes, state.file.Channel());
    state.file.Append(con, state.buffer.bytes);
    kit::ReplaceTextFile(con, kTotalsFileName, kTotalsChannel, totalsText);
    post.Done();
  }
  kit::DeleteJournal(con, kJournalFileName);
  SortIndex(state);
}

}  // namespace

void AddGameRecord(GameState& state) {
  if (state.file.IsFull()) {
    kit::MessageAndWait(state.ui, "The game file is full - no more records can be added");
    return;
  }
  // Esc at the confirmation leaves the form with nothing stored.
  const auto draw = [&] { DrawForm(state); };
  if (!kit::FillEntryForm(state.ui, kForm, state.buffer, state.memory, draw, 18)) return;
  StoreRecord(state);
}

}  // namespace team
