#!/usr/bin/env bash
# The real DralMain in tmux at 80x25 over a damaged season: bytes after the game that are no
# game are left out of the season at a glance and counted there, choice 7 sets them aside after
# R and Y; a game file of a tebibyte is named on the menu and the report screen, never read.
bin=$(cd "${1:?usage: home_damaged_season_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

# One game posted in DralGame, then back to DralMain and out.
start_program "$work/data" "$bin/DralMain"
wait_for "Welcome to  Sports Management"
keys x
wait_for "No games yet"
keys 1
wait_for "Welcome to  Team Statistics"
keys x
keys 1 4 Enter 06-04-26 Enter Eagles Enter 7 Enter 2 Enter 9 Enter 31 Enter 1 Enter 0 Enter
keys 1 Enter 8 Enter 6 Enter 3 Enter 1 Enter 0 Enter 5 Enter 2 Enter 0 Enter 06-11-26 Enter
keys Owls Enter
wait_for "Is this correct and ready to put in file?"
keys y
wait_for "There are 1 records in the DralGame.DAT file"
keys 9
wait_for "Won 1   Lost 0   Tied 0"
keys Escape
wait_for "Leave Sports Management? (Y/N)"
keys y
wait_for "EXITED=0"
tmux -L "$sock" kill-server
game=$(cat "$work/data/DralGame.DAT" | od -An -tx1 | tr -d ' \n')

# Two records' worth of bytes after the game, among them some that cannot be typed.
for _ in $(seq 52); do printf '\001junk'; done >> "$work/data/DralGame.DAT"
start_program "$work/data" "$bin/DralMain"
wait_for "Welcome to  Sports Management"
keys x
wait_for "Left out: 2 records of DralGame.DAT that are not games (7 checks the files)"
screen | grep -qF "Won 1   Lost 0   Tied 0      Runs 7 for, 2 against" || fail "the record counts what is no game"
screen | grep -qF "Last game 06-04-26 against Eagles: won 7-2" || fail "the last game is not the game"
keys 7
wait_for "DralGame.DAT: records 2 to 3: not game records"
keys r
wait_for "Repair will make these changes:"
wait_for "will be set aside (records 2 to 3)"
keys y
wait_for "Repaired: the files now pass the check"
keys x
wait_for "Next game 06-11-26 against Owls"
[ "$(od -An -tx1 "$work/data/DralGame.DAT" | tr -d ' \n')" = "$game" ] || fail "the game file is not the game"
[ -f "$work/data/DralGame.DAT.before-repair" ] || fail "no copy kept"
keys Escape
wait_for "Leave Sports Management? (Y/N)"
keys y
wait_for "EXITED=0"
tmux -L "$sock" kill-server

# A tebibyte that holds nothing on the disk: named, never read.
truncate -s 1T "$work/data/DralGame.DAT"
start_program "$work/data" "$bin/DralMain"
wait_for "Welcome to  Sports Management"
keys x
wait_for "The game file cannot be read: 1099511627776 bytes, over 32767 records"
keys 4
wait_for "warning: DralGame.DAT: cannot be read: 1099511627776 bytes, over 32767"
keys Escape
keys 7
wait_for "DralGame.DAT: cannot be read: 1099511627776 bytes, over 32767"
keys Escape
wait_for "9 - Start a New Season"
keys Escape
wait_for "Leave Sports Management? (Y/N)"
keys y
wait_for "EXITED=0"
echo "PASS"
