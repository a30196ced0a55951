#pragma once
// Lines in the work area that scroll: the report, the check's findings, the list of backups.
// Up and Down move a line, PgUp and PgDn a page, Home and End to either end; in a list with a
// chosen line, the keys move the choice (shown reversed) and the lines follow it.
#include <algorithm>
#include <vector>

#include "console/console.h"

namespace home {

struct ScrollView {
  int top = 4, rows = 16;             // the screen rows the lines take
  std::vector<console::Bytes> lines;  // code page 437, at most 78 characters shown of each
  int first = 0;                      // the first line shown
  bool choosing = false;              // a list: one line is chosen
  int chosen = 0;
  int LastFirst() const { return std::max(0, static_cast<int>(lines.size()) - rows); }
};

// The lines from `first` on, each from column 2 over the whole width of the work area.
void DrawScrollView(console::Console& con, const ScrollView& view);

// Acts on a moving key; false (nothing changed) for any other key.
bool ScrollByKey(ScrollView& view, const console::Bytes& key);

// Shows the line at the top (a section's heading).
void ScrollTo(ScrollView& view, int line);

}  // namespace home
