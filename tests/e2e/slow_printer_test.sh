#!/usr/bin/env bash
# The real programs in tmux at 80x25 printing all of a 40-game season to a printer much slower
# than they are (slow_printer.py, reading a small piece at a time): through a pipe to a command
# and through a named pipe. Row 10 stays with the record the printer is printing, the clock goes
# on, the printer is never called not answering while it reads, and Esc is acknowledged at once
# and stops after that record: the printout is the season's printout cut after it.
bin=$(cd "${1:?usage: slow_printer_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
slow="$(cd "$(dirname "$0")/../support" && pwd)/slow_printer.py"
python3 "$(dirname "$0")/season_files.py" "$work/data" 40
reader=""
trap '[ -n "$reader" ] && kill "$reader" 2>/dev/null; cleanup' EXIT
passed=0

stop_program() {
  tmux -L "$sock" kill-server 2>/dev/null || true
  sleep 0.2
}
# The record row 10 names, 0 for none.
record_shown() { row 10 | sed -n 's/.*Printing Record number \([0-9]*\) of.*/\1/p' | grep . || echo 0; }
record_sent() { row 23 | sed -n 's/.*Printing Record number \([0-9]*\).*/\1/p' | grep . || echo 0; }
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
# The whole printout of the program's print-all, to a file.
full_printout() { # PROGRAM CHOICE GATE END FILE
  start_program "$work/data" "DRAL_PRINTER=$5 $bin/$1"
  wait_for "Press any key to continue..."
  keys x
  [ "$1" = DralPlyr ] && { wait_for "B A S E B A L L / S O F T B A L L  M E N U"; }
  keys "$2"
  wait_for "$3"
  keys Enter
  wait_for "$4"
  stop_program
}
# The printout is the whole one cut at the end of the nth block: it holds n blocks, and the
# whole one goes on from there with a block's start (or ends).
cut_after() { # OUT FULL N MARKER
  python3 - "$@" <<'PY' || { echo "the printout is not the season's cut after record $3"; return 1; }
import sys
out, full = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
n, marker = int(sys.argv[3]), sys.argv[4].encode()
header = full.index(b"\n", full.index(b"\n", full.index(b"\n") + 1) + 1) + 1
start = full[header:full.index(marker, header) + len(marker)]  # a block's bytes up to its game number
ok = full.startswith(out) and out.count(marker) == n and (len(out) == len(full) or full[len(out):].startswith(start))
print("%d bytes, %d records" % (len(out), out.count(marker)))
sys.exit(0 if ok else 1)
PY
}
# Print-all at 400 bytes a second (a record in some three seconds) for seven seconds, longer
# than the five a printer may take nothing: then Esc.
slow_print_all() { # PROGRAM CHOICE GATE STOPPED OUT FULL MARKER
  keys "$2"
  wait_for "$3"
  local clock
  clock=$(row 2)
  keys Enter
  for _ in 1 2 3 4 5 6 7; do
    sleep 1
    local shown printed
    shown=$(record_shown)
    printed=$(size "$5")
    screen | grep -qF "Printer not answering" && fail "not answering while the printer reads"
    # Row 10 names the record the printer is printing, or the next once it has printed that one.
    [ "$shown" -ge 1 ] && [ $(( (shown - 2) * 1000 )) -le "$printed" ] ||
      fail "row 10 names record $shown with $printed bytes printed"
  done
  [ "$(row 2)" != "$clock" ] || fail "the clock stood still"
  # The record being printed as Esc is pressed (or, should the printer finish it meanwhile,
  # the next one) is the last one printed.
  local printing
  printing=$(record_sent)
  [ "$printing" -ge 1 ] || fail "row 23 names no record"
  keys Escape
  wait_for "$4"
  wait_for "Press any key to continue..."
  cut_after "$5" "$6" "$printing" "$7" || cut_after "$5" "$6" $((printing + 1)) "$7" ||
    fail "the printout goes on past the record being printed"
  keys x
}

full_printout DralGame 3 "Press <Enter> to print all Game Stats" "Press any key to continue...." "$work/game.prn"
full_printout DralPlyr 4 "Press <Enter> to PRINT all Game Stats" "Press any key to continue...." "$work/player.prn"
full_printout DralPtch 5 "Press <Enter>" "Press any key to continue...." "$work/pitcher.prn"

# DralGame through a command, then through a named pipe the slow printer reads.
start_program "$work/data" "DRAL_PRINTER='|python3 $slow 400 $work/out1' $bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 40 records in the DralGame.DAT file"
slow_print_all DralGame 3 "Press <Enter> to print all Game Stats" "<Esc> pressed...Printing stopped" \
  "$work/out1" "$work/game.prn" "NUMBER OF GAME:"
wait_for "There are 40 records in the DralGame.DAT file"
keys Escape
wait_for "EXITED=0"
stop_program
passed=$((passed + 1))

mkfifo "$work/printer.fifo"
python3 "$slow" --from "$work/printer.fifo" 400 "$work/out2" &
reader=$!
start_program "$work/data" "DRAL_PRINTER=$work/printer.fifo $bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 40 records in the DralGame.DAT file"
slow_print_all DralGame 3 "Press <Enter> to print all Game Stats" "<Esc> pressed...Printing stopped" \
  "$work/out2" "$work/game.prn" "NUMBER OF GAME:"
keys Escape
wait_for "EXITED=0"
stop_program
wait "$reader" || true
reader=""
passed=$((passed + 1))

# DralPlyr and DralPtch through a command.
start_program "$work/data" "DRAL_PRINTER='|python3 $slow 400 $work/out3' $bin/DralPlyr"
wait_for "Press any key to continue..."
keys x
wait_for "B A S E B A L L / S O F T B A L L  M E N U"
slow_print_all DralPlyr 4 "Press <Enter> to PRINT all Game Stats" "<Esc> Pressed...Printing stopped" \
  "$work/out3" "$work/player.prn" "Game Number:"
stop_program
passed=$((passed + 1))

start_program "$work/data" "DRAL_PRINTER='|python3 $slow 400 $work/out4' $bin/DralPtch"
wait_for "Press any key to continue..."
keys x
slow_print_all DralPtch 5 "Press <Enter>" "<Esc> pressed...Printing stopped" \
  "$work/out4" "$work/pitcher.prn" "Game Number:"
stop_program
passed=$((passed + 1))

echo "$passed passed, 0 failed"
