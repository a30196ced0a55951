#pragma once
// The browser every program pages its records with: one record at a time in key order, PgUp
// and PgDn with wrap-around, the record line on row 4, the three prompt rows and the program's
// own letter keys.
#include <functional>
#include <optional>
#include <vector>

#include "season/fixed_record.h"
#include "kit/record_file.h"
#include "kit/ui.h"

namespace kit {

// What is on screen: the index position and the record number its key was found under.
struct BrowseStep {
  int position;
  std::optional<int> record;
};

struct BrowserKey {
  char letter;  // as LastKey holds it, upper-cased
  std::function<void(const BrowseStep&)> act;
  // When given, runs in place of act and names the index position the browser goes on at (an
  // edit that changed the record's key moves it in the index).
  std::function<int(const BrowseStep&)> actAndMove{};
};

struct Browser {
  RecordFile& file;
  FixedRecord& buffer;
  const char* printPrompt;  // row 21
  // Shown in the message box instead of browsing when the file has no records.
  const char* emptyMessage;
  // Draws the buffer after its record was found.
  std::function<void()> show;
  // Run before each lookup with the position about to be shown (may be empty).
  std::function<void(int position)> beforeLookup;
  std::vector<BrowserKey> keys;
};

// Pages from position 1 until Esc. A lookup that finds nothing leaves the screen and the buffer
// as they were; the record line still shows the new position.
void Browse(Ui& ui, const Browser& browser);

}  // namespace kit
