#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/, apart from the test build) and runs every
# one: each Google Benchmark program in bench/, the menu's idle CPU and DralMain's peak memory in
# tmux. Last it prints each figure's ratio to its anchor: x_read against one plain read of the
# files the operation reads, x_anchor against the plain way of doing the same work, x_plain
# against a plain curses program drawing the same screens, and the index against a plain read of
# the same file. The figures are kept in build-bench/results/*.json.
# usage: scripts/bench.sh [BENCHMARK_OPTION...]   e.g. --benchmark_filter=Index
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/prerequisites.sh" test
build="$here/build-bench"
results="$build/results"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAL_SANITIZE=OFF \
         -DDRAL_TESTS=OFF -DDRAL_BENCHMARKS=ON && ninja -C "$build"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "scripts/bench.sh: the Release build failed (its output is above)" >&2
  exit 1
fi

rm -rf "$results"
mkdir -p "$results"
for program in "$build"/bench/*_bench; do
  name=$(basename "$program")
  echo "== $name"
  "$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@"
done
echo "== menu_idle_cpu"
bash "$here/bench/menu_idle_cpu.sh" "$build/bin"
echo "== home_memory"
bash "$here/bench/home_memory.sh" "$build"

echo "== ratios to the anchors"
# The counters x_* that a figure carries; where a program times a PlainRead/N beside its figures
# (index_bench), each figure over N is also given as x_read against it.
for json in "$results"/*.json; do
  jq -r --arg program "$(basename "$json" .json)" '
    def size: .name | split("/") | (.[1] // "");
    (.benchmarks | map(select(.name | startswith("PlainRead/")))
     | map({key: size, value: .real_time}) | from_entries) as $plain
    | .benchmarks[] | . as $b
    | ( (to_entries[] | select(.key | startswith("x_")) | [.key, .value]),
        (select((.name | startswith("PlainRead/") | not) and $plain[$b | size] != null)
         | ["x_read", .real_time / $plain[$b | size]]) )
    | [$program, $b.name] + . | @tsv' "$json"
done | awk -F'\t' '{ printf "%-16s %-44s %-9s %.3g\n", $1, $2, $3, $4 }'
