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
  # A form's fields offer a value to type over, Esc in one only puts its text back, and Esc at
  # the confirmation is the way out of a form.
  grep -qF "type over what differs" <<<"$out" || fail "$p --help does not say what a field offers"
  grep -qF "in a field, put back the text it had" <<<"$out" || fail "$p --help: Esc in a field"
  grep -qF "leave without storing (" <<<"$out" || fail "$p --help does not say how to leave a form"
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
"$bin/DralGame" --help | grep -qF "Dates take eight characters, such as 04/01/26" ||
  fail "DralGame --help does not give the form of a date"
[ -z "$(ls -A "$work")" ] || fail "files were made: $(ls -A "$work")"
echo "command line: ok"
