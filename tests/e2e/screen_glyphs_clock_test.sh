#!/usr/bin/env bash
# DralGame on a real terminal: the code page 437 frames arrive as their box glyphs, the main
# menu stands in its frame, the header clock ticks, and a terminal made too small asks to be
# enlarged until it is large enough again.
bin=$(cd "${1:?usage: screen_glyphs_clock_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"

start_program "$work" "$bin/DralGame"
wait_for "Press any key to continue..."
for glyph in "╔" "═" "╗" "║" "╚" "╝" "░" "█"; do
  screen | grep -qF "$glyph" || fail "the welcome panel lacks $glyph"
done
keys z
wait_for "T E A M  S T A T I S T I C S  M E N U"
wait_for "1 - Post Data on Last game."
[[ "$(row 1)" == ╔════════════════╦* ]] || fail "row 1 is not the frame's top"
[[ "$(row 3)" == ╠════════════════╩* ]] || fail "row 3 is not the header's lower edge"
[[ "$(row 20)" == ╚══*╝ ]] || fail "row 20 is not the frame's bottom"
[[ "$(row 2)" =~ ^║\ [0-9]{2}-[0-9]{2}-[0-9]{4}\ +║ ]] || fail "no date in the header"

clock() { row 2 | grep -oE '[0-9]{2}:[0-9]{2}:[0-9]{2}'; }
first=$(clock) || fail "no time in the header"
sleep 1.5
second=$(clock) || fail "no time in the header"
[ "$first" != "$second" ] || fail "the clock stood still at $first"

tmux -L "$sock" resize-window -x 70 -y 20
wait_for "Please enlarge the terminal to 80 x 25"
tmux -L "$sock" resize-window -x 80 -y 25
wait_for "T E A M  S T A T I S T I C S  M E N U"
screen | grep -qF "Please enlarge" && fail "the request to enlarge stayed on the screen"
[[ "$(row 1)" == ╔════════════════╦* ]] || fail "the frame did not come back"
echo "PASS"
