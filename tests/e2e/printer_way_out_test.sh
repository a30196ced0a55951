#!/usr/bin/env bash
# The real programs in tmux at 80x25 with printers that cannot print: a command that is not
# there, one that fails, a named pipe nobody reads and a file in a folder that is not there. The message says what is
# wrong, with the way out on the box's top line; a key tries again and the message comes back;
# Esc gives the printout up: one record returns to its browser, which takes the next key, and
# print-all stops as Esc between records stops it.
bin=$(cd "${1:?usage: printer_way_out_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
python3 "$(dirname "$0")/season_files.py" "$work/data" 3
mkfifo "$work/nobody.fifo"  # a print server that is not running
passed=0

stop_program() {
  tmux -L "$sock" kill-server 2>/dev/null || true
  sleep 0.2
}
# The message of a printer that cannot print, then a key, the same message, and Esc.
message_then_esc() {
  wait_for "$1"
  [[ "$(row 21)" == *"Press <Esc> to stop printing"* ]] || fail "no way out on the box's top line"
  keys k
  sleep 0.3
  wait_for "$1"
  keys Escape
}
# Row 22 of the screen no longer shows the message.
gone() { ! screen | grep -qF -- "$1" || fail "the message stays: $1"; }

# DralGame, one record from the browser.
while IFS=';' read -r setting message; do
  start_program "$work/data" "DRAL_PRINTER='$setting' $bin/DralGame"
  wait_for "Press any key to continue..."
  keys x
  wait_for "There are 3 records in the DralGame.DAT file"
  keys 2
  wait_for "Record Number: 1 of 3"
  keys p
  message_then_esc "$message"
  wait_for "<PgUp> for Previous record     <PgDn> for Next record"
  gone "$message"
  keys PgDn
  wait_for "Record Number: 2 of 3"
  keys Escape
  wait_for "There are 3 records in the DralGame.DAT file"
  keys Escape
  wait_for "EXITED=0"
  stop_program
  passed=$((passed + 1))
done <<EOT
|dral_no_such_cmd;Printer command dral_no_such_cmd not found (exit status 127)
|false;Printer command false failed (exit status 1)
$work/nobody.fifo;Printer not on - turn it on and
$work/no_folder/out.prn;Printer folder $work/no_folder not found
EOT

# DralGame's print-all: Esc at the message is the stop.
start_program "$work/data" "DRAL_PRINTER='|false' $bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 3 records in the DralGame.DAT file"
keys 3
wait_for "Press <Enter> to print all Game Stats"
keys Enter
message_then_esc "Printer command false failed (exit status 1)"
wait_for "<Esc> pressed...Printing stopped"
wait_for "Press any key to continue..."
keys x
wait_for "There are 3 records in the DralGame.DAT file"
keys Escape
wait_for "EXITED=0"
stop_program
passed=$((passed + 1))

# DralPlyr: the pitcher's records, one from the view, then print-all.
start_program "$work/data" "DRAL_PRINTER='|false' $bin/DralPlyr"
wait_for "Press any key to continue..."
keys x
wait_for "B A S E B A L L / S O F T B A L L  M E N U"
keys 1
wait_for "SELECT POSITION NUMBER:?"
keys 1 Enter
wait_for "Position selected for viewing is: Pitcher"
keys 3
wait_for "Record Number: 1 of 3"
keys p
message_then_esc "Printer command false failed (exit status 1)"
wait_for "<PgUp> for Previous record     <PgDn> for Next record"
keys PgDn
wait_for "Record Number: 2 of 3"
keys Escape
wait_for "Position selected for viewing is: Pitcher"
keys 4
wait_for "Press <Enter> to PRINT all Game Stats"
keys Enter
message_then_esc "Printer command false failed (exit status 1)"
wait_for "<Esc> Pressed...Printing stopped"
wait_for "Press any key to continue..."
keys x
wait_for "Position selected for viewing is: Pitcher"
keys Escape
wait_for "EXITED=0"
stop_program
passed=$((passed + 1))

# DralPtch: pitcher 1's records, one from the view, then print-all.
start_program "$work/data" "DRAL_PRINTER='|dral_no_such_cmd' $bin/DralPtch"
wait_for "Press any key to continue..."
keys x
keys 2
wait_for "Number of pitcher selected is:"
keys 1 Enter
keys 4
wait_for "Press <Enter> to view a record"
keys Enter
wait_for "Record Number: 1 of 3"
keys p
message_then_esc "Printer command dral_no_such_cmd not found (exit status 127)"
wait_for "<PgUp> for Previous record     <PgDn> for Next record"
keys PgDn
wait_for "Record Number: 2 of 3"
keys Escape
keys 5
wait_for "Press <Enter>"
keys Enter
message_then_esc "Printer command dral_no_such_cmd not found (exit status 127)"
wait_for "<Esc> pressed...Printing stopped"
wait_for "Press any key to continue..."
keys x
keys Escape
wait_for "EXITED=0"
stop_program
passed=$((passed + 1))

echo "$passed passed, 0 failed"
