#!/usr/bin/env bash
# Peak memory of DralMain in a real terminal (tmux) over the season at the files' limits, after
# its menu with the season at a glance, the report screen, the check and a backup, beside that
# of the plainest curses program: the figure is DralMain's peak less the plain program's, over
# the size of the season's files (x_files).
# usage: bench/home_memory.sh BUILD_FOLDER   (a Release build with the benchmarks)
set -euo pipefail
build=$(cd "${1:?usage: home_memory.sh BUILD_FOLDER}" && pwd)
work=$(mktemp -d)
sock="dral-memory-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

"$build/bench/stats_bench" --season-folder "$work/season"
files_kb=$(( $(find "$work/season" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s }') / 1024 ))

screen() { tmux -L "$sock" capture-pane -p; }
wait_for() {
  for _ in $(seq 600); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "never saw: $1" >&2
  screen >&2
  exit 1
}
keys() { tmux -L "$sock" send-keys "$@"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$(tmux -L "$sock" list-panes -F '#{pane_pid}')/status"; }

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$work/season" "$build/bin/DralMain"
wait_for "Press any key to continue..."
keys x
wait_for "Earned-run average"
keys 4
wait_for "lines 1-16 of"
keys Escape
wait_for "9 - Start a New Season"
keys 7
# The check's findings shown (the benchmark's season repeats its records, which the check notes).
wait_for "C H E C K   T H E   F I L E S"
wait_for "Press <Esc> to return to the Main Menu"
keys Escape
wait_for "9 - Start a New Season"
keys 8
wait_for "There are no backups yet"
keys b
wait_for "Backed up into"
main_kb=$(peak_kb)
tmux -L "$sock" kill-server

# A server of its own: the one just killed may not be gone yet.
sock="$sock-plain"
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "$build/bench/bare_curses"
wait_for "Press any key"
bare_kb=$(peak_kb)
tmux -L "$sock" kill-server

echo "DralMain peak ${main_kb} kB, plain curses program ${bare_kb} kB, season files ${files_kb} kB"
awk -v m="$main_kb" -v b="$bare_kb" -v f="$files_kb" \
  'BEGIN { printf "DralMain peak memory less the plain program, over the files: x_files %.3f\n", (m - b) / f }'
