#!/usr/bin/env bash
# Keys typed on a real terminal reach DralGame as the keys it tests: a lower-case letter
# that is no choice is refused, one that is a choice is taken as its capital, PgDn moves the
# form to its last field without leaving characters behind, a typed accented letter shows as
# itself, Esc ends the program.
bin=$(cd "${1:?usage: keys_reach_program_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"

start_program "$work" "$bin/DralGame"
wait_for "Press any key to continue..."
keys z
wait_for "There are 0 records in the DralGame.DAT file"

keys x
wait_for "Press 1 - 8  or <LETTER> of selection"
keys z
sleep 0.3
screen | grep -qF "or <LETTER> of selection" && fail "the refusal was not dismissed"

keys p
wait_for "Next Game Number is:  1"
keys 7 PgDn
keys L i ñ o n s Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
[[ "$(row 14)" =~ Next\ Opponent:Liñons\ *║$ ]] || fail "PgDn did not reach the last field"
[[ "$(row 5)" =~ Game\ Number:7\ +Date\ of\ Game:\ *║$ ]] || fail "PgDn left characters in the form"
[[ "$(row 6)" =~ Opponent\'s\ Name:\ +Our\ Score:\ *║$ ]] || fail "PgDn left characters in the form"
keys y
wait_for "There are 1 records in the DralGame.DAT file"
LC_ALL=C grep -q $'Li\xa4ons' "$work/DralGame.DAT" || fail "the accented letter was not stored as its code page byte"

keys Escape
wait_for "Thank you for using Team Statistics"
wait_for "EXITED=0"
echo "PASS"
