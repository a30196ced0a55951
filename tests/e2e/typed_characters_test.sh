#!/usr/bin/env bash
# The real DralPlyr in tmux at 80x25 with a UTF-8 locale: letters of code page 437 typed into
# a name are stored as its bytes; a character it lacks rings the bell once (counted in the
# bytes the program sends the terminal) and leaves the field and the prompt as they were.
bin=$(cd "${1:?usage: typed_characters_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

start_program "$work/data" "$bin/DralPlyr"
tmux -L "$sock" pipe-pane -o "cat >> '$work/output'"
wait_for "Press any key to continue..."
bells() { tr -cd '\a' < "$work/output" | wc -c; }
# Waits up to 5 s for the program to have rung the bell n times in all.
wait_for_bells() {
  for _ in $(seq 50); do
    [ "$(bells)" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$(bells)" -eq "$1" ] || fail "rang the bell $(bells) times, not $1"
}
type_text() { tmux -L "$sock" send-keys -l "$1"; sleep 0.15; }

keys x
wait_for "B A S E B A L L / S O F T B A L L  M E N U"
keys 1
wait_for "SELECT POSITION NUMBER:?"
type_text "😀"
wait_for_bells 1
type_text "2"
keys Enter
wait_for "Position selected for viewing is: Catcher"

keys 2
wait_for "Next Game number is:  1"
keys 1 Enter
type_text "José Müller"
keys Enter
for _ in $(seq 10); do keys Enter; done
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "Position selected for viewing is: Catcher"
[ "$(bells)" -eq 1 ] || fail "a letter of the code page rang the bell"

keys 2
wait_for "Next Game number is:  2"
keys 2 Enter
wait_for "Player's Name:  José Müller"
type_text "山田太郎"
wait_for_bells 5
[ "$(row 6)" = "║                        Player's Name:  José Müller                           ║" ] ||
  fail "the refused name changed the field"
type_text "Yamada Taro"
wait_for "Player's Name:  Yamada Taro"
keys Enter
for _ in $(seq 10); do keys Enter; done
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "Position selected for viewing is: Catcher"

file="$work/data/Catcher.Ran"
[ "$(stat -c %s "$file")" -eq 224 ] || fail "not two records"
cmp -s <(head -c 28 "$file") <(printf '1  Jos\x82 M\x81ller              ') || fail "the first name is not stored as code page 437"
cmp -s <(tail -c +113 "$file" | head -c 28) <(printf '2  Yamada Taro              ') || fail "the second name is wrong"
keys Escape
wait_for "EXITED=0"
echo "PASS"
