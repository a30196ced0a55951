/*
 * Pages through a record file, with the program's own letters acting on the record shown. Browse
 * repeats one round: look up and draw the position, wait for a key, move or act, then bring the
 * position back into range. The lookup's outcome travels in a BrowseStep, so an action can tell
 * whether a record was found.
 */
#include "kit/browser.h"

#include "console/key_codes.h"
#include "kit/screen_helpers.h"

namespace kit {

namespace {

void ShowRecordLine(console::Console& con, int position, int count) {
  // Cleared first, as a shorter number would leave digits of a longer one standing.
  ClearRows(con, 4, 4, 7, 69);
  con.MoveCursor(4, 7);
  con.WriteText("    Record Number:");
  con.WriteInteger(position);
  con.WriteText("of");
  con.WriteInteger(count, true);
}

BrowseStep ShowPosition(Ui& ui, const Browser& b, int position) {
  if (b.beforeLookup) b.beforeLookup(position);
  const BrowseStep step{position, b.file.ReadAt(ui.con, position, b.buffer.bytes)};
  if (step.record) b.show();
  ShowRecordLine(ui.con, position, b.file.Count());
  CenterText(ui.con, 21, b.printPrompt);
  CenterText(ui.con, 22, "<PgUp> for Previous record     <PgDn> for Next record");
  CenterText(ui.con, 23, "Press <Esc> to return to the Main Menu");
  return step;
}

const BrowserKey* KeyFor(const Browser& b, const console::Bytes& key) {
  // A letter is one byte; a longer or empty key matches no entry.
  if (key.size() != 1) return nullptr;
  for (const BrowserKey& k : b.keys)
    if (k.letter == key[0]) return &k;
  return nullptr;
}

}  // namespace

void Browse(Ui& ui, const Browser& browser) {
  if (browser.file.Count() == 0) {
    MessageAndWait(ui, browser.emptyMessage);
    return;
  }
  int position = 1;
  for (;;) {
    const BrowseStep step = ShowPosition(ui, browser, position);
    WaitKeyWithClock(ui);
    // This refers to LastKey itself, so it must be tested before an action waits for another key.
    const console::Bytes& pressed = ui.LastKey;
    if (pressed == console::keys::kEsc) return;
    if (pressed == console::keys::kPgDn) {
      ++position;
    } else if (pressed == console::keys::kPgUp) {
      --position;
    } else if (const BrowserKey* key = KeyFor(browser, pressed)) {
      if (key->actAndMove) {
        position = key->actAndMove(step);
      } else {
        key->act(step);
      }
    } else {
      MessageAndWait(ui, "Press <E>, <P>, <M>, <U>, <F>, <PgUp>, <PgDn>, or <Esc>");
    }
    // The count may have changed under an action (an edit that re-sorts keeps it).
    const int count = browser.file.Count();
    // With 10 records, position 11 goes to 1 and position 0 to 10; a position named by an action
    // passes through here too.
    if (position > count) {
      position = 1;
    } else if (position < 1) {
      position = count;
    }
  }
}

}  // namespace kit
