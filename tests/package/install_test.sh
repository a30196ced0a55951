#!/usr/bin/env bash
# `cmake --install` into a prefix of the user's choice: the five programs in bin/, their pages
# where man finds them once bin/ is on the PATH, the completion where bash-completion looks,
# and a transfer between programs working from the installed bin/ (DralMain starts DralGame in
# tmux at 80x25). Removing the installed files (the README's way) leaves nothing behind.
# usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: install_test.sh BUILD_FOLDER}" && pwd)
source "$(dirname "$0")/../e2e/tmux_session.sh"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }

for program in DralGame DralPlyr DralPtch DralMain dralstat; do
  [ -x "$prefix/bin/$program" ] || fail "no $prefix/bin/$program"
  found=$(env -u MANPATH PATH="$prefix/bin:/usr/bin:/bin" man -w "$program" 2>/dev/null) || fail "man -w $program finds nothing"
  [[ "$found" == "$prefix/"* ]] || fail "man -w $program finds $found, not the installed page"
done
[ -s "$prefix/share/bash-completion/completions/dralstat" ] || fail "no completion for dralstat"
env -u MANPATH PATH="$prefix/bin:/usr/bin:/bin" dralstat --version >/dev/null || fail "dralstat from the PATH"

mkdir "$work/data"
start_program "$work/data" "$prefix/bin/DralMain"
wait_for "Welcome to  Sports Management"
keys x
wait_for "1 - Team Statistics (DralGame)"
keys 1
wait_for "Welcome to  Team Statistics"

# What the README says removes it: the files the install wrote, by its own list.
xargs rm -f <"$build/install_manifest.txt"
left=$(find "$prefix" -type f | head -5)
[ -z "$left" ] || fail "left after removing the installed files: $left"
echo "PASS"
