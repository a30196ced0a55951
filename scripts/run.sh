#!/usr/bin/env bash
# Builds the programs (Release, in build-release/) and starts DralMain, the home screen, in the
# data folder given (created if absent). One line per step; a step that fails shows its own
# output and the script exits non-zero. A second run starts at once: the build then has nothing
# to do.
set -euo pipefail
usage="usage: scripts/run.sh DATA_FOLDER

Builds the season programs if they need it (installing what the build lacks when run
as root) and starts DralMain, the home screen, in DATA_FOLDER, made if it is not there.
The season's files live in that folder; start the script with the same folder next time."
case "${1:-}" in
  -h | --help) echo "$usage"; exit 0 ;;
  "") echo "$usage" >&2; exit 2 ;;
  -*) echo "scripts/run.sh: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
esac
[ $# -eq 1 ] || { echo "scripts/run.sh: one data folder, please" >&2; echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
data=$1
build="$here/build-release"

"$here/scripts/prerequisites.sh" run

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed() {
  cat "$log" >&2
  echo "scripts/run.sh: $1 failed (its output is above)" >&2
  exit 1
}
announce=yes
if [ ! -f "$build/build.ninja" ]; then
  echo "building (first time, about a minute)..."
  announce=no
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAL_TESTS=OFF >"$log" 2>&1 ||
    failed "configuring the build"
fi
# A build with something to do says so at its first real step; one with nothing to do is silent.
ninja -C "$build" 2>&1 | tee "$log" | while IFS= read -r line; do
  case "$line" in
    "ninja: Entering directory"* | *"Re-checking globbed directories"* | "ninja: no work to do"*) ;;
    *) if [ "$announce" = yes ]; then echo "building the changes..."; announce=no; fi ;;
  esac
done || failed "the build"

rm -f "$log"
trap - EXIT
mkdir -p "$data"
cd "$data"
echo "starting DralMain in $(pwd)"
exec "$build/bin/DralMain"
