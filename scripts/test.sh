#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan (Debug, in build-test/) and runs every test,
# the tmux runs included. Arguments go to ctest: `scripts/test.sh -LE slow` is the quick loop,
# `scripts/test.sh -L unit` the unit tests alone, `scripts/test.sh -R NAME` one test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/prerequisites.sh" test
build="$here/build-test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAL_SANITIZE=ON \
  -DDRAL_BENCHMARKS=OFF >/dev/null
ninja -C "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
