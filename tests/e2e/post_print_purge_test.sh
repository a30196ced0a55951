#!/usr/bin/env bash
# The real DralGame in tmux at 80x25: post a game, browse it, print it to a FIFO that nobody
# reads yet (the printer-not-on message, then a reader, then a key: the printout arrives whole),
# mark it and purge it.
bin=$(cd "${1:?usage: post_print_purge_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
reader=""
trap '[ -n "$reader" ] && kill "$reader" 2>/dev/null; cleanup' EXIT
mkdir "$work/data"
mkfifo "$work/printer"

start_program "$work/data" "DRAL_PRINTER=$work/printer $bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 0 records in the DralGame.DAT file"

# Post game 7 against the Tigers.
keys 1
wait_for "Next Game Number is:  1"
keys 7 Enter "06-01-26" Enter Tigers Enter 5 Enter 3 Enter 9 Enter 30 Enter
keys PgDn Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "There are 1 records in the DralGame.DAT file"
[ "$(stat -c %s "$work/data/DralGame.DAT")" -eq 130 ] || fail "the game was not stored"

# Browse it and print it: nobody reads the FIFO yet.
keys 2
wait_for "Record Number: 1 of 1"
screen | grep -qF "Opponent Name: Tigers" || fail "the browser does not show the game"
keys p
wait_for "Printer not on - turn it on and"
wait_for " Press any key to continue "
keys x
sleep 0.3
wait_for "Printer not on - turn it on and"
cat "$work/printer" > "$work/printout" &
reader=$!
sleep 0.3
keys x
wait_for "Press <Esc> to return to the Main Menu"
keys Escape
wait_for "There are 1 records in the DralGame.DAT file"
wait "$reader" || true
reader=""
lines=$(grep -c $'\r$' "$work/printout" || true)
[ "$lines" -eq 25 ] || fail "printout has $lines lines, expected 25 (24 and the rule moved by the fit rule)"
grep -qF " (1)             NUMBER OF GAME: 7    " "$work/printout" || fail "printout lacks the game number"
grep -qF " (3)            OPPONENT'S NAME: Tigers" "$work/printout" || fail "printout lacks the opponent"

# Mark it, then purge it.
keys 2
wait_for "Record Number: 1 of 1"
keys m
wait_for ">>> This Record is Marked for Deletion <<<"
[ "$(tail -c 1 "$work/data/DralGame.DAT")" = "*" ] || fail "the mark is not in the file"
keys Escape
keys 5
wait_for ">>> W A R N I N G <<<"
keys Enter
wait_for "DralGame.DAT now contains 0 records"
keys x
wait_for "There are 0 records in the DralGame.DAT file"
[ "$(stat -c %s "$work/data/DralGame.DAT")" -eq 0 ] || fail "the purge kept the marked game"
[ "$(stat -c %s "$work/data/DralGame.BAK")" -eq 130 ] || fail "no backup of the old file"
keys Escape
echo "1 passed, 0 failed"
