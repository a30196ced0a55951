# Sourced by the end-to-end tests: one program in a private tmux server at 80 x 25 with a
# UTF-8 locale, bounded waits on its screen, and the server and work folder removed on exit.
# After sourcing: $work (a temporary folder); call start_program FOLDER COMMAND.
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8
work=$(mktemp -d)
sock="dral-e2e-$(basename "$0" .sh)-$$"
cleanup() {
  tmux -L "$sock" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux -L "$sock" capture-pane -p; }
fail() { echo "FAIL: $*"; echo "--- screen ---"; screen || true; exit 1; }
# Row n (1-based) of the screen.
row() { screen | sed -n "${1}p"; }
# Waits up to 5 s for the text to appear on the screen.
wait_for() {
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never saw: $1"
}
keys() { tmux -L "$sock" send-keys "$@"; sleep 0.15; }
# Runs the command in FOLDER; when it ends the pane shows "EXITED=<status>".
start_program() {
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$1" "$2; echo EXITED=\$?; sleep 60"
}
