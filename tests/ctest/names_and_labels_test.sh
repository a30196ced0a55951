#!/usr/bin/env bash
# The build's test list: every name can be given back to `ctest -R` as it is (no spaces, no
# printed parameter bytes, no addresses), every test carries one of the labels unit, program,
# tmux or slow, and the crash test and the page in a browser are slow, so that `ctest -LE slow`
# is the quick loop.
# usage: names_and_labels_test.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: names_and_labels_test.sh BUILD_FOLDER}
list=$(ctest --test-dir "$build" --show-only=json-v1)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# One line per test: its name, a tab, its labels joined by commas.
tests=$(jq -r '.tests[] | [.name, ([.properties[]? | select(.name == "LABELS") | .value[]]
               | join(","))] | @tsv' <<<"$list")
[ -n "$tests" ] || fail "ctest lists no test in $build"

while IFS=$'\t' read -r name labels; do
  case "$name" in
    *[[:space:]]* | *'#'* | *GetParam* | *'-byte object'* | *'<'*'>'*)
      fail "a name that cannot be run again by name: '$name'" ;;
  esac
  case ",$labels," in
    *,unit,* | *,program,* | *,tmux,* | *,slow,*) ;;
    *) fail "no unit, program, tmux or slow label: $name ($labels)" ;;
  esac
done <<<"$tests"

# The slow ones stay out of the quick loop.
slow() { awk -F'\t' -v n="$1" '$1 ~ n && ("," $2 ",") ~ /,slow,/' <<<"$tests"; }
[ -n "$(slow '^e2e_crash_points_test$')" ] || fail "the crash test is not labelled slow"
[ -n "$(slow '^PageInBrowser\.')" ] || fail "the page-in-a-browser tests are not labelled slow"
[ -z "$(awk -F'\t' '$1 ~ /^PageInBrowser\./ && ("," $2 ",") !~ /,slow,/' <<<"$tests")" ] ||
  fail "a page-in-a-browser test is not labelled slow"

[ "$failed" -eq 0 ] && echo "every test has a name ctest -R takes and a label"
exit "$failed"
