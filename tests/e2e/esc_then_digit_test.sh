#!/usr/bin/env bash
# Esc typed a moment before a digit arrives as both keys (tmux, like many terminals, passes
# them on together as the Alt form of the digit): in the add form Esc leaves the date as it
# was and the digit goes into the opponent's name.
bin=$(cd "${1:?usage: esc_then_digit_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"

start_program "$work" "$bin/DralGame"
wait_for "Press any key to continue..."
keys z
wait_for "There are 0 records in the DralGame.DAT file"
keys 1
wait_for "Next Game Number is:  1"
keys 7 Enter
tmux -L "$sock" send-keys Escape
sleep 0.01
tmux -L "$sock" send-keys 3
sleep 0.3
[[ "$(row 6)" =~ Opponent\'s\ Name:3\ +Our\ Score: ]] || fail "Esc and the digit did not both arrive"
screen | grep -qF "Press any key to continue" && fail "a key was refused"
echo "PASS"
