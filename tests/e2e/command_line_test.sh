#!/usr/bin/env bash
# The real programs on the command line: --help and --version answer on standard output and
# touch no file; anything else is a usage error (exit 2); without a terminal they say so.
# usage: command_line_test.sh BIN_FOLDER
set -euo pipefail
bin=$(cd "${1:?usage: command_line_test.sh BIN_FOLDER}" && pwd)
export ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
for p in DralGame DralPlyr DralPtch; do
  out=$("$bin/$p" --help) || fail "$p --help exited $?"
  grep -q "^Usage: $p " <<<"$out" || fail "$p --help: no usage line"
  grep -q "DRAL_PRINTER" <<<"$out" || fail "$p --help says nothing of DRAL_PRINTER"
  awk 'length > 80 { exit 1 }' <<<"$out" || fail "$p --help has a line over 80 columns"
  out=$("$bin/$p" --version) || fail "$p --version exited $?"
  [[ "$out" =~ ^$p\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$p --version said: $out"
  set +e
  err=$("$bin/$p" --bogus 2>&1 >/dev/null); status=$?
  "$bin/$p" </dev/null >/dev/null 2>&1; alone=$?
  set -e
  [ "$status" = 2 ] || fail "$p --bogus exited $status"
  grep -q "unknown option '--bogus'" <<<"$err" || fail "$p --bogus said: $err"
  [ "$alone" = 1 ] || fail "$p without a terminal exited $alone"
done
[ -z "$(ls -A "$work")" ] || fail "files were made: $(ls -A "$work")"
echo "command line: ok"
