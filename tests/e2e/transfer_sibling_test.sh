#!/usr/bin/env bash
# Menu choice 7 of DralGame starts the player program standing next to it, found whatever
# the letter case of its file name, in the same data folder and on a terminal given back in
# order; a missing sibling (choice 8) is reported and the menu comes back.
bin=$(cd "${1:?usage: transfer_sibling_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/programs" "$work/data"
cp "$bin/DralGame" "$work/programs/DralGame"
cat > "$work/programs/dralplyr" <<'SCRIPT'
#!/bin/sh
pwd > sibling_ran.txt
stty -a >> sibling_ran.txt
echo "THE PLAYER PROGRAM RAN"
SCRIPT
chmod +x "$work/programs/dralplyr"

start_program "$work/data" "$work/programs/DralGame"
wait_for "Press any key to continue..."
keys z
wait_for "T E A M  S T A T I S T I C S  M E N U"

keys 8
wait_for "File not found"
keys z
wait_for "1 - Post Data on Last game."
[[ "$(row 1)" == ╔════════════════╦* ]] || fail "the frame is gone after the failed transfer"

keys 7
wait_for "THE PLAYER PROGRAM RAN"
wait_for "EXITED=0"
[ -f "$work/data/sibling_ran.txt" ] || fail "the sibling did not run in the data folder"
[ "$(head -n 1 "$work/data/sibling_ran.txt")" = "$work/data" ] || fail "the sibling ran elsewhere"
# The terminal was handed over as the shell keeps it: echo and line editing on.
grep -qE '(^| )icanon( |$)' "$work/data/sibling_ran.txt" || fail "the terminal was left in raw mode"
grep -qE '(^| )echo( |$)' "$work/data/sibling_ran.txt" || fail "the terminal was left without echo"
screen | grep -qF "╔" && fail "the program's screen was left behind"
echo "PASS"
