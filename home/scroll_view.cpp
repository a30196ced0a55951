/*
 * Draws a window of lines and moves it by keys, either freely or following a chosen line.
 * ScrollByKey and ScrollTo change only the view's numbers, so the caller must draw again after
 * them. Line numbers count from 0 and are clamped to the lines there are.
 */
#include "home/scroll_view.h"

#include <algorithm>

#include "console/key_codes.h"

namespace home {

namespace keys = console::keys;

void DrawScrollView(console::Console& con, const ScrollView& view) {
  for (int r = 0; r < view.rows; ++r) {
    const int n = view.first + r;
    // Rows past the end become blanks and short lines are padded, so nothing of the previous
    // drawing stays behind.
    console::Bytes text = n < static_cast<int>(view.lines.size()) ? view.lines[static_cast<std::size_t>(n)] : "";
    text = text.substr(0, 78);
    text.resize(78, ' ');
    const bool reversed = view.choosing && n == view.chosen && n < static_cast<int>(view.lines.size());
    con.MoveCursor(view.top + r, 2);
    if (reversed) con.SetColors(0, 7);
    con.WriteText(text);
    if (reversed) con.SetColors(7, 0);
  }
}

void ScrollTo(ScrollView& view, int line) { view.first = std::clamp(line, 0, view.LastFirst()); }

bool ScrollByKey(ScrollView& view, const console::Bytes& key) {
  const int count = static_cast<int>(view.lines.size());
  if (!view.choosing) {
    int first = view.first;
    if (key == keys::kUp) first -= 1;
    else if (key == keys::kDown) first += 1;
    else if (key == keys::kPgUp) first -= view.rows;
    else if (key == keys::kPgDn) first += view.rows;
    else if (key == keys::kHome) first = 0;
    else if (key == keys::kEnd) first = view.LastFirst();
    else return false;
    ScrollTo(view, first);
    return true;
  }
  int chosen = view.chosen;
  if (key == keys::kUp) chosen -= 1;
  else if (key == keys::kDown) chosen += 1;
  else if (key == keys::kPgUp) chosen -= view.rows;
  else if (key == keys::kPgDn) chosen += view.rows;
  else if (key == keys::kHome) chosen = 0;
  else if (key == keys::kEnd) chosen = count - 1;
  else return false;
  // For an empty list count - 1 would be -1, below the lower bound, which clamp does not allow.
  view.chosen = std::clamp(chosen, 0, std::max(0, count - 1));
  if (view.chosen < view.first) view.first = view.chosen;
  if (view.chosen >= view.first + view.rows) view.first = view.chosen - view.rows + 1;
  return true;
}

}  // namespace home
