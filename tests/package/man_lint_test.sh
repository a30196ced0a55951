#!/usr/bin/env bash
# The manual pages as the build fills them in: version and date in place, and neither
# `mandoc -T lint` (warnings and worse) nor `man --warnings` has anything to say. Each checker
# runs where it is installed; with neither, the test is skipped (exit 77).
# usage: man_lint_test.sh FOLDER_OF_PAGES
set -euo pipefail
pages=${1:?usage: man_lint_test.sh FOLDER_OF_PAGES}
export LC_ALL=C.UTF-8 MANWIDTH=80
have() { command -v "$1" >/dev/null 2>&1; }
have mandoc || have man || { echo "SKIP: neither mandoc nor man is installed"; exit 77; }

failed=0
shopt -s nullglob
files=("$pages"/*.1)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no page in $pages"; exit 1; }
for page in "${files[@]}"; do
  name=$(basename "$page")
  if grep -n '@DRAL_[A-Z_]*@' "$page"; then
    echo "FAIL: $name: a placeholder left unfilled"; failed=1
  fi
  if have mandoc; then
    if ! out=$(mandoc -T lint -W style "$page" 2>&1) || [ -n "$out" ]; then
      echo "FAIL: mandoc -T lint on $name:"; echo "$out"; failed=1
    fi
  fi
  if have man; then
    out=$(man --warnings -l "$page" 2>&1 >/dev/null) || true
    if [ -n "$out" ]; then
      echo "FAIL: man --warnings on $name:"; echo "$out"; failed=1
    fi
  fi
done
[ "$failed" -eq 0 ] && echo "the pages are clean: ${files[*]##*/}"
exit "$failed"
