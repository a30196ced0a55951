// Main-menu choice 2: one game record at a time in key order, printed, marked or unmarked.
#include "console/numbers.h"
#include "kit/screen_helpers.h"
#include "team/game_printout.h"
#include "team/screens.h"
#include "console/key_codes.h"

namespace team {

namespace {

struct Browser {
  int position = 1;
  bool found = false;
};

void ShowPosition(GameState& state, Browser& browser) {
  console::Console& con = state.con();
  state.buffer.ClearFields();
  state.LastKeyName = console::TrimRight(state.index.Key(browser.position));
  browser.found = kit::FindByKey(con, state.index, state.LastKeyName, kGameChannel,
                                 state.buffer.bytes);
  if (browser.found) DrawRecordDisplay(con, state.buffer);
  kit::ClearRows(con, 4, 4, 7, 69);
  con.MoveCursor(4, 7);
  con.WriteText("    Record Number:");
  con.WriteInteger(browser.position);
  con.WriteText("of");
  con.WriteInteger(state.RecordCount(), true);
  kit::CenterText(con, 21, "  <P>rint    <M>ark    <U>nmark ");
  kit::CenterText(con, 22, "<PgUp> for Previous record     <PgDn> for Next record");
  kit::CenterText(con, 23, "Press <Esc> to return to the Main Menu");
}

void PrintShown(GameState& state, const Browser& browser) {
  console::Console& con = state.con();
  kit::ClearRows(con, 21, 23, 1, 80);
  kit::CenterText(con, 23, "Printing record number" + console::IntegerText(browser.position));
  PrintSingleRecord(con, state.buffer);
}

// Rewrites only the record the lookup found, whole, with the new mark.
void SetMark(GameState& state, const Browser& browser, char mark) {
  if (!browser.found) return;
  state.buffer.Set(DeleteMark, std::string(1, mark));
  const int record = state.index.RecordNumber(state.index.currentPosition);
  state.con().WriteRecord(kGameChannel, record, state.buffer.bytes);
  DrawRecordDisplay(state.con(), state.buffer);
}

}  // namespace

void ViewGameRecords(GameState& state) {
  console::Console& con = state.con();
  kit::ClearWorkArea(con);
  kit::CenterText(con, 2, "    V I E W   G A M E  S T A T I S T I C S   ");
  kit::ClearWorkArea(con);
  Browser browser;
  for (;;) {
    ShowPosition(state, browser);
    kit::WaitKeyWithClock(state.ui);
    const console::Bytes& pressed = state.ui.LastKey;
    if (pressed == console::keys::kEsc) return;
    if (pressed == console::keys::kPgDn) {
      ++browser.position;
    } else if (pressed == console::keys::kPgUp) {
      --browser.position;
    } else if (pressed == "P") {
      PrintShown(state, browser);
    } else if (pressed == "M") {
      SetMark(state, browser, '*');
    } else if (pressed == "U") {
      SetMark(state, browser, ' ');
    } else {
      kit::MessageAndWait(state.ui, "Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>");
    }
    if (browser.position > state.RecordCount()) {
      browser.position = 1;
    } else if (browser.position < 1) {
      browser.position = state.RecordCount();
    }
  }
}

}  // namespace team
