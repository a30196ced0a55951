#!/usr/bin/env bash
# Builds the programs and starts DralGame in the data folder given (created if absent).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: scripts/run-game.sh DATA_FOLDER}
"$here/scripts/prerequisites.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAL_TESTS=OFF >/dev/null
ninja -C "$here/build-release" >/dev/null
mkdir -p "$data"
cd "$data"
exec "$here/build-release/bin/DralGame"
