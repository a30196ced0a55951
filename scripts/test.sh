#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan (Debug, in build-test/) and runs every test,
# the tmux runs included. Arguments go to ctest: `scripts/test.sh -LE slow` is the quick loop,
# `scripts/test.sh -L unit` the unit tests alone, `scripts/test.sh -R NAME` one test.
# The build is quiet (its output shown only when it fails); while the tests run, a line at least
# every 30 seconds says which are still going, so a long one (the crash test) never looks hung.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/prerequisites.sh" test
build="$here/build-test"
log=$(mktemp)
progress=$(mktemp)
trap 'rm -f "$log" "$progress"' EXIT

echo "building (sanitizer build, in build-test/)..."
if ! { cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAL_SANITIZE=ON \
         -DDRAL_BENCHMARKS=OFF && ninja -C "$build"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "scripts/test.sh: the build failed (its output is above)" >&2
  exit 1
fi

echo "running the tests..."
# Every 30 s: the tests started and not yet finished, from ctest's own lines so far.
(
  start=$SECONDS
  while sleep 30; do
    running=$(awk '
      /^ *Start +[0-9]+: / { sub(/^ *Start +[0-9]+: /, ""); started[$0] = 1 }
      / Test +#[0-9]+: / { line = $0; sub(/^.* Test +#[0-9]+: /, "", line); sub(/ .*$/, "", line); delete started[line] }
      END { for (t in started) printf "%s ", t }' "$progress")
    [ -n "$running" ] && echo "... $((SECONDS - start)) s: still running ${running% }"
  done
) &
heartbeat=$!
rc=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" | tee "$progress" || rc=$?
kill "$heartbeat" 2>/dev/null || true
wait "$heartbeat" 2>/dev/null || true
exit "$rc"
