#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test, the tmux runs included.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/prerequisites.sh"
build="$here/build-test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAL_SANITIZE=ON -DDRAL_BENCHMARKS=ON >/dev/null
ninja -C "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
