#!/usr/bin/env bash
# The real programs in tmux at 80x25: DralPlyr's choice 7 starts DralPtch standing next to it;
# a pitcher is named and selected, a game posted and browsed with its running totals; choice 6
# hands over to DralGame in the same data folder, whose choice 8 comes back to DralPtch.
bin=$(cd "${1:?usage: pitcher_post_transfer_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

start_program "$work/data" "$bin/DralPlyr"
wait_for "Press any key to continue..."
keys x
wait_for "B A S E B A L L / S O F T B A L L  M E N U"
keys 7
wait_for "Welcome to  Pitcher Stats"
keys x
wait_for "P I T C H I N G   S T A T S   M E N U"
[[ "$(row 2)" == "║    "[0-9][0-9]/[0-9][0-9]/[0-9][0-9]* ]] || fail "no mm/dd/yy date at row 2, column 6"

# Name pitcher 1, leave the other five empty.
keys 1
wait_for "P I T C H E R  A S S I G N M E N T  M E N U"
keys 1
wait_for " 1 - Pitcher # 1 name: ? "
keys "Ann Lee" Enter Enter Enter Enter Enter Enter
wait_for "3 - Enter current game data on selected pitcher."
[ "$(cat "$work/data/DralPtch.seq")" = $'"Ann Lee","","","","",""\r' ] || fail "names file: $(od -c "$work/data/DralPtch.seq")"

# Select pitcher 1: its file is created empty.
keys 2
wait_for "Number of pitcher selected is: ? "
screen | grep -qF " Pitcher # 1 name is: Ann Lee" || fail "the selection screen does not show the name"
keys 1 Enter
wait_for "3 - Enter current game data on selected pitcher."
[ -f "$work/data/Pitcher1.Ran" ] || fail "selecting pitcher 1 did not create its file"

# Post game 7: 6 innings, 5 hits, 2 extra base hits, 3 walks, 2 earned runs, 1 wild pitch.
keys 3
wait_for "Next game number will be:  1"
keys 7 Enter "Ann Lee" Enter 1 Enter 6 Enter 5 Enter 2 Enter 3 Enter 2 Enter 1 Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "3 - Enter current game data on selected pitcher."
record=$(tr '\0' '@' < "$work/data/Pitcher1.Ran")
[ "$record" = "Ann Lee                 7  1 6 5 2 3 2 1  6  5  3  2  1  2 @" ] || fail "stored record: [$record]"

# Browse it.
keys 4
wait_for "Press <Enter> to view a record"
keys Enter
wait_for "Record Number: 1 of 1"
screen | grep -qF "  Pitcher's name: Ann Lee" || fail "the browser does not show the name"
screen | grep -qF "          Total Innings:  6" || fail "the browser does not show the running total"
keys Escape
wait_for "3 - Enter current game data on selected pitcher."

# Over to the team program, in the same data folder.
keys 6
wait_for "Welcome to  Team Statistics"
keys x
wait_for "T E A M  S T A T I S T I C S  M E N U"
[ -f "$work/data/DralGame.DAT" ] || fail "DralGame did not run in the data folder"

# And back: a fresh run, no pitcher selected, the game still on file; Esc ends on a clear screen.
keys 8
wait_for "Welcome to  Pitcher Stats"
keys x
wait_for "P I T C H I N G   S T A T S   M E N U"
keys 3
wait_for "Use item #2 first to select a pitcher"
keys x
keys Escape
wait_for "EXITED=0"
screen | grep -qF "╔" && fail "the program's screen was left behind"
[ "$(stat -c %s "$work/data/Pitcher1.Ran")" -eq 60 ] || fail "the posted game is gone"
echo "1 passed, 0 failed"
