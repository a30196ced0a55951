#!/usr/bin/env bash
# CPU time used by DralGame while its main menu waits for 10 s, in a real terminal (tmux).
# usage: bench/menu_idle_cpu.sh BIN_FOLDER
set -euo pipefail
bin=$(cd "${1:?usage: menu_idle_cpu.sh BIN_FOLDER}" && pwd)
data=$(mktemp -d)
sock="dral-idle-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$data"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$data" "$bin/DralGame"
sleep 1
tmux -L "$sock" send-keys x
sleep 1
pid=$(tmux -L "$sock" list-panes -F '#{pane_pid}')
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "menu waiting 10 s: $(( (after - before) * 1000 / hz )) ms of CPU"
