// Main-menu choice 1: the form a game is typed into, then the record appended, its figures
// added into the season totals and the index sorted again.
#include <array>

#include "kit/error_trap.h"
#include "kit/field_editor.h"
#include "kit/screen_helpers.h"
#include "team/screens.h"
#include "team/team_totals.h"

namespace team {

namespace {

struct FormField {
  int row;
  int labelColumn;
  int editColumn;
  int editWidth;
  const char* label;
  GameField field;
};

// Figures are edited 5 wide into 4-character fields: a fifth character is dropped when stored.
constexpr std::array<FormField, kFormFieldCount> kForm = {{
    {5, 2, 20, 5, "      Game Number: ", KeyName},
    {5, 40, 58, 8, "     Date of Game: ", GameDate},
    {6, 2, 20, 20, "  Opponent's Name: ", OpponentName},
    {6, 40, 58, 5, "        Our Score: ", OurScore},
    {7, 2, 20, 5, "      Their Score: ", TheirScore},
    {7, 40, 58, 5, "   Innings Played: ", InningsPlayed},
    {8, 2, 20, 5, "     Game at bats: ", AtBats},
    {8, 40, 58, 5, "          Doubles: ", Doubles},
    {9, 2, 20, 5, "          Triples: ", Triples},
    {9, 40, 58, 5, "         HomeRuns: ", HomeRuns},
    {10, 2, 20, 5, "             Hits: ", Hits},
    {10, 40, 58, 5, "   Runs Batted In: ", RunsBattedIn},
    {11, 2, 20, 5, "            Walks: ", Walks},
    {11, 40, 58, 5, "           Errors: ", Errors},
    {12, 2, 20, 5, "     Passed Balls: ", PassedBalls},
    {12, 40, 58, 5, "    Hits Given Up: ", HitsGivenUp},
    {13, 2, 20, 5, "  Earned Runs Opp: ", EarnedRunsOpp},
    {13, 40, 58, 5, "     Wild Pitches: ", WildPitches},
    {14, 2, 20, 8, "   Date Next Game: ", NextGameDate},
    {14, 40, 58, 20, "    Next Opponent: ", NextOpponent},
}};

constexpr int kFirstField = 0;
constexpr int kLastField = kFormFieldCount - 1;
// The move past the last field: to the confirmation.
constexpr int kConfirm = kFormFieldCount;

int NextField(int field, int exitCode) {
  switch (exitCode) {
    case kit::kExitPgUp: return kFirstField;
    case kit::kExitPgDn: return kLastField;
    case kit::kExitUp: return field == kFirstField ? kLastField : field - 1;
    case kit::kExitDown: return field == kLastField ? kLastField : field + 1;
    default: return field + 1;  // Enter or Esc; after the last field, the confirmation
  }
}

void DrawForm(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::CenterText(con, 2, "  A D D  T E A M  S T A T I S T I C S  ");
  kit::ClearWorkArea(con);
  con.MoveCursor(4, 3);
  con.WriteText("Next Game Number is: ");
  con.WriteInteger(state.RecordCount() + 1, true);
  for (const FormField& f : kForm) kit::WriteAt(con, f.row, f.labelColumn, f.label);
}

console::Bytes StartingText(const GameState& state, int field) {
  if (field == kFirstField) return state.LastKeyName;
  console::Bytes text = state.buffer.Trimmed(kForm[field].field);
  return text.empty() ? state.lastEntered[field] : text;
}

// The game number as typed, upper-cased; the message when it cannot be a key.
const char* KeyNameProblem(const console::Bytes& key) {
  if (key.empty()) return "You MUST enter a Key Name";
  if (key[0] == ' ') return "A space is not allowed as the first character";
  return nullptr;
}

// One pass of the form: true when confirmed; false when a key error or the answer N starts it over.
bool FillForm(GameState& state) {
  console::Console& con = state.con();
  DrawForm(state);
  int field = kFirstField;
  while (field != kConfirm) {
    const FormField& f = kForm[field];
    console::Bytes text = StartingText(state, field);
    con.MoveCursor(f.row, f.editColumn);
    const int exitCode = kit::EditField(state.ui, text, f.editWidth);
    if (field == kFirstField) {
      text = console::Upper(text);
      state.LastKeyName = text;
      if (const char* problem = KeyNameProblem(text)) {
        kit::MessageAndWait(state.ui, problem);
        return false;
      }
    } else {
      state.lastEntered[field] = text;
    }
    state.buffer.Set(f.field, text);
    field = NextField(field, exitCode);
  }
  kit::ClearRows(con, 18, 18, 2, 78);
  kit::ClearRows(con, 21, 23, 1, 80);
  kit::CenterText(con, 23, "Is this correct and ready to put in file?  (Y/N)");
  kit::WaitKeyWithClock(state.ui);
  return state.ui.LastKey != "N";
}

void SortIndex(GameState& state) {
  console::Console& con = state.con();
  kit::ClearRows(con, 23, 23, 1, 80);
  kit::CenterText(con, 23, "Adding the record and re-sorting the index...");
  con.MoveCursor(23, 63);
  con.SetCursor(true, 0, 13);
  con.Flush();
  kit::SortKeyIndex(state.index);
  con.SetCursor(true, 11, 13);
}

void AppendRecord(GameState& state) {
  const int record = state.RecordCount() + 1;
  state.con().WriteRecord(kGameChannel, record, state.buffer.bytes);
  // A posted game is on the disk before the user is told it is stored.
  state.con().SyncFile(kGameChannel);
  state.index.Append(static_cast<int16_t>(record), state.buffer.Get(KeyName));
}

// Totals that cannot be read leave the record stored all the same: appended, counted and
// sorted into the index; the trap's way back to the menu then goes on.
void StoreRecord(GameState& state) {
  state.buffer.Set(DeleteMark, " ");
  state.buffer.Set(Reserved, console::Bytes(static_cast<std::size_t>(kGameLayout[Reserved].length), '\0'));
  TotalsUpdate update;
  try {
    update = AddGameToTotals(ReadTotalsForUpdate(state.con()), state.buffer);
  } catch (const kit::ResumeAtMainMenu&) {
    AppendRecord(state);
    SortIndex(state);
    throw;
  }
  if (update.outcome == TotalsOutcome::GameNumberOutOfRange) {
    kit::MessageAndWait(state.ui, "Game number too large for the season totals - not added");
    return;
  }
  if (update.outcome == TotalsOutcome::TotalOutOfRange) {
    kit::MessageAndWait(state.ui, "This game would overflow the season totals - not added");
    return;
  }
  AppendRecord(state);
  WriteTotalsFile(state.con(), update.totals);
  SortIndex(state);
}

}  // namespace

void AddGameRecord(GameState& state) {
  if (state.index.IsFull()) {
    kit::MessageAndWait(state.ui, "The game file is full - no more records can be added");
    return;
  }
  while (!FillForm(state)) {
  }
  StoreRecord(state);
}

}  // namespace team
