#!/usr/bin/env bash
# The real programs in tmux at 80x25: DralMain's choices 1 to 3 start DralGame, DralPlyr and
# DralPtch, each of which hands control back to DralMain with its "main module" choice; back
# home the menu shows at once, without a second welcome, with the season at a glance showing
# the game DralGame holds; Esc asks before DralMain ends.
bin=$(cd "${1:?usage: home_transfer_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"

start_program "$work/data" "$bin/DralMain"
wait_for "Welcome to  Sports Management"
keys x
wait_for "M A I N   S P O R T S   M A N A G E M E N T"
wait_for "No games yet"

# Through each program and back: the key that leaves DralMain, the program's welcome and menu,
# and its key that returns.
while read -r choice welcome menu back; do
  keys "$choice"
  wait_for "${welcome//_/ }"
  keys x
  wait_for "${menu//_/ }"
  if [ "$choice" = 1 ]; then
    keys 1 4 Enter 06-04-26 Enter Eagles Enter 7 Enter 2 Enter 9 Enter 31 Enter 1 Enter 0 Enter
    keys 1 Enter 8 Enter 6 Enter 3 Enter 1 Enter 0 Enter 5 Enter 2 Enter 0 Enter 06-11-26 Enter
    keys Owls Enter
    wait_for "Is this correct and ready to put in file?"
    keys y
    wait_for "There are 1 records in the DralGame.DAT file"
  fi
  keys "$back"
  wait_for "9 - Start a New Season"
  screen | grep -qF "Welcome to  Sports Management" && fail "a second welcome on the way back"
done <<'ROUNDS'
1 Welcome_to__Team_Statistics T_E_A_M__S_T_A_T_I_S_T_I_C_S__M_E_N_U 9
2 Welcome_to_Individual_Statistics B_A_S_E_B_A_L_L_/_S_O_F_T_B_A_L_L__M_E_N_U 6
3 Welcome_to__Pitcher_Stats P_I_T_C_H_I_N_G___S_T_A_T_S___M_E_N_U 7
ROUNDS
screen | grep -qF "Won 1   Lost 0   Tied 0      Runs 7 for, 2 against" || fail "the record is wrong"
screen | grep -qF "Team batting average .258" || fail "the batting average is wrong"
screen | grep -qF "Earned-run average 2.00" || fail "the earned-run average is wrong"
screen | grep -qF "Last game 06-04-26 against Eagles: won 7-2" || fail "the last game is wrong"
screen | grep -qF "Next game 06-11-26 against Owls" || fail "the next game is wrong"

keys Escape
wait_for "Leave Sports Management? (Y/N)"
keys n
sleep 0.3
screen | grep -qF "Leave Sports Management?" && fail "N did not go back to the menu"
keys Escape
wait_for "Leave Sports Management? (Y/N)"
keys y
wait_for "EXITED=0"
echo "PASS"
