#!/usr/bin/env bash
# Makes sure what a build needs is installed: `run` what building and running the programs need,
# `test` that and what the tests, the benchmarks and the package checks use. Installs the missing
# packages with apt-get (without recommended packages) when run as root, printing one line for
# it; otherwise stops with the exact install line.
# usage: scripts/prerequisites.sh run|test
set -euo pipefail

run=(g++ cmake ninja-build pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev libfmt-dev libarchive-dev
     libical-dev libcsv-dev)
# GoogleTest and Benchmark; tmux for the runs of the real binaries, Chromium for the page test,
# e2fsprogs (chattr) for the write-protected files, jq for the test list's check, python3-icalendar
# to read back the calendar dralstat writes; dpkg-dev, file
# and binutils for the package, lintian, mandoc and man-db for its checks; clang and its
# runtimes (libFuzzer) for the fuzz build.
test=("${run[@]}" libgtest-dev libbenchmark-dev tmux chromium e2fsprogs jq python3-icalendar dpkg-dev file binutils
      lintian mandoc man-db clang libclang-rt-dev)

case "${1:-}" in
  run) packages=("${run[@]}"); what="build tools" ;;
  test) packages=("${test[@]}"); what="build and test tools" ;;
  *) echo "usage: scripts/prerequisites.sh run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing $what. Install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "installing $what..."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1
then
  cat "$log" >&2
  echo "scripts/prerequisites.sh: installing ${missing[*]} failed (apt-get's output is above)" >&2
  exit 1
fi
