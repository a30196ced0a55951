#!/usr/bin/env bash
# The real programs in tmux at 80x25: DralGame's choice 7 starts DralPlyr, which selects the
# short stop, posts one game to "ShrtStop.Ran", views it and hands control back to DralGame.
bin=$(cd "${1:?usage: player_post_transfer_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

start_program "$work/data" "$bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "T E A M  S T A T I S T I C S  M E N U"

keys 7
wait_for "Welcome to Individual Statistics"
keys x
wait_for "B A S E B A L L / S O F T B A L L  M E N U"
[[ "$(row 2)" =~ ^║\ \ \ \ [0-9]{2}/[0-9]{2}/[0-9]{2}\  ]] || fail "no mm/dd/yy date at row 2 column 6"

keys 1
wait_for "SELECT POSITION NUMBER:?"
keys 6 Enter
wait_for "Position selected for viewing is: Short Stop"
[ -f "$work/data/ShrtStop.Ran" ] || fail "the position file was not created"

keys 2
wait_for "Next Game number is:  1"
keys 4 Enter "Pat Jones" Enter 4 Enter 2 Enter 0 Enter 0 Enter 1 Enter
keys Enter Enter Enter Enter Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "Position selected for viewing is: Short Stop"
[ "$(stat -c %s "$work/data/ShrtStop.Ran")" -eq 112 ] || fail "the game was not stored"
record=$(cat "$work/data/ShrtStop.Ran")
[ "${record:0:28}" = "4  Pat Jones                " ] || fail "the game number and name are wrong: ${record:0:28}"
[ "${record:70:42}" = " 4  2  0  0  1  0  0  0  0  0  5   1.2 .5 " ] || fail "the totals are wrong: ${record:70:42}"

keys 3
wait_for "Record Number: 1 of 1"
screen | grep -qF "Player: Pat Jones" || fail "the view does not show the game"
screen | grep -qF "Position Played: ShortStop" || fail "the view does not name the position"
keys Escape
wait_for "Position selected for viewing is: Short Stop"

keys 5
wait_for "Welcome to  Team Statistics"
keys x
wait_for "T E A M  S T A T I S T I C S  M E N U"
keys Escape
wait_for "EXITED=0"
echo "PASS"
