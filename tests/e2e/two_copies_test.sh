#!/usr/bin/env bash
# Two copies of DralGame started on one data folder: the second finds the game file held, says
# so and ends after a key with status 1 and the refusal on standard error, without writing; both
# games typed into the first are stored.
bin=$(cd "${1:?usage: two_copies_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

post() {  # game number, opponent
  keys 1
  wait_for "Next Game Number is:"
  keys "$1" Enter "06-0$1-26" Enter "$2" Enter PgDn Enter
  wait_for "Is this correct and ready to put in file?  (Y/N)"
  keys y
}

start_program "$work/data" "$bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 0 records in the DralGame.DAT file"
post 1 Tigers
wait_for "There are 1 records in the DralGame.DAT file"

# The second copy, in a window of its own on the same folder.
tmux -L "$sock" new-window -d -n second -c "$work/data" "$bin/DralGame; echo SECOND_EXITED=\$?; sleep 60"
second() { tmux -L "$sock" capture-pane -p -t second; }
for _ in $(seq 50); do
  second | grep -qF "DralGame.DAT is in use by another copy of the program" && break
  sleep 0.1
done
second | grep -qF "DralGame.DAT is in use by another copy of the program" ||
  { second; fail "the second copy did not say the file is in use"; }
tmux -L "$sock" send-keys -t second x
for _ in $(seq 50); do
  second | grep -qF "SECOND_EXITED=" && break
  sleep 0.1
done
second | grep -qF "SECOND_EXITED=1" || { second; fail "the second copy did not end with status 1"; }
second | grep -qxF "DralGame: DralGame.DAT is in use by another copy of the program" ||
  { second; fail "the second copy did not say why on standard error"; }

post 2 Bears
wait_for "There are 2 records in the DralGame.DAT file"
[ "$(stat -c %s "$work/data/DralGame.DAT")" -eq 260 ] || fail "a game was lost"
grep -q "Tigers" "$work/data/DralGame.DAT" && grep -q "Bears" "$work/data/DralGame.DAT" ||
  fail "the games are not both stored"
echo "PASS"
