#!/usr/bin/env bash
# scripts/run.sh and scripts/prerequisites.sh against stand-ins for dpkg-query, apt-get, id,
# cmake and ninja: what each step prints, what is installed for running and for testing, a failed
# build's own output, and a second run that starts at once.
# usage: run_test.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$(cd "${1:?usage: run_test.sh SOURCE_FOLDER}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A copy of the scripts, so that the build folder they make is the scratch one.
mkdir -p "$work/tree/scripts" "$work/stubs"
cp "$source_folder"/scripts/run.sh "$source_folder"/scripts/prerequisites.sh "$work/tree/scripts/"
export CALLS="$work/calls"

stub() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/stubs/$1"; chmod +x "$work/stubs/$1"; }
# Installed unless named in $MISSING.
stub dpkg-query 'for p in "$@"; do :; done
case " $MISSING " in *" $p "*) exit 1 ;; *) printf "install ok installed" ;; esac'
stub id 'echo "${FAKE_UID:-0}"'
stub apt-get 'echo "apt-get $*" >>"$CALLS"; echo "apt-get says: $1"; [ "$1" != install ] || exit "${APT_RC:-0}"'
stub cmake 'echo "cmake $*" >>"$CALLS"
while [ $# -gt 0 ]; do [ "$1" = -B ] && build=$2; shift; done
mkdir -p "$build" && touch "$build/build.ninja"'
# NINJA: work (builds the program), none (nothing to do) or fail.
stub ninja 'echo "ninja $*" >>"$CALLS"
build=$2
echo "ninja: Entering directory \`$build'"'"'"
echo "[0/2] Re-checking globbed directories..."
case "${NINJA:-work}" in
  work) echo "[1/2] Building CXX object home/main.cpp.o"; echo "[2/2] Linking CXX executable bin/DralMain"
        mkdir -p "$build/bin"; printf "#!/bin/sh\necho \"DralMain runs in \$PWD\"\n" >"$build/bin/DralMain"
        chmod +x "$build/bin/DralMain" ;;
  none) echo "ninja: no work to do." ;;
  fail) echo "FAILED: team/CMakeFiles/dral_team.dir/game.cpp.o"; echo "game.cpp:1:1: error: expected declaration"
        exit 1 ;;
esac'
export PATH="$work/stubs:$PATH"

# run [ENV=VALUE...]: runs run.sh on $work/data; stdout in $out, stderr in $err, status in $rc.
run() {
  : >"$CALLS"
  rc=0
  env "$@" bash "$work/tree/scripts/run.sh" "$work/data" >"$work/out" 2>"$work/err" || rc=$?
  out=$(cat "$work/out"); err=$(cat "$work/err")
}
expect_out() {
  [ "$out" = "$2" ] || fail "$1: standard output was"$'\n'"$out"$'\n'"--- not"$'\n'"$2"$'\n'"--- stderr:"$'\n'"$err"
}

run MISSING="libfmt-dev libgtest-dev" NINJA=work
expect_out "first run" "installing build tools...
building (first time, about a minute)...
starting DralMain in $work/data
DralMain runs in $work/data"
[ "$rc" -eq 0 ] || fail "first run: exit $rc"
install=$(grep '^apt-get install' "$CALLS" || true)
[ "$install" = "apt-get install -y --no-install-recommends libfmt-dev" ] ||
  fail "first run installs: '$install' (only what running needs, without recommended packages)"

run NINJA=none
expect_out "second run" "starting DralMain in $work/data
DralMain runs in $work/data"
grep -q '^cmake' "$CALLS" && fail "second run configures again"

run NINJA=work
expect_out "run after a change" "building the changes...
starting DralMain in $work/data
DralMain runs in $work/data"

run NINJA=fail
[ "$rc" -ne 0 ] || fail "a failed build exits 0"
[[ "$out" == "building the changes..." ]] || fail "failed build: standard output '$out'"
[[ "$err" == *"game.cpp:1:1: error: expected declaration"* ]] || fail "failed build hides its output: '$err'"

run MISSING=cmake APT_RC=100
[ "$rc" -ne 0 ] || fail "a failed install exits 0"
[[ "$err" == *"apt-get says: install"* ]] || fail "failed install hides apt-get's output: '$err'"
[[ "$out" == "installing build tools..." ]] || fail "failed install: standard output '$out'"

run MISSING="cmake ninja-build" FAKE_UID=1000
[ "$rc" -eq 1 ] || fail "not root, tools missing: exit $rc"
[[ "$err" == *"sudo apt-get install -y --no-install-recommends cmake ninja-build"* ]] ||
  fail "not root: no install line: '$err'"
[ -s "$CALLS" ] && fail "not root: ran $(cat "$CALLS")"

# The test tools: the run ones and more, without recommended packages.
: >"$CALLS"
MISSING="g++ libgtest-dev chromium lintian" bash "$work/tree/scripts/prerequisites.sh" test >"$work/out"
[ "$(cat "$work/out")" = "installing build and test tools..." ] ||
  fail "prerequisites test prints '$(cat "$work/out")'"
install=$(grep '^apt-get install' "$CALLS" || true)
[ "$install" = "apt-get install -y --no-install-recommends g++ libgtest-dev chromium lintian" ] ||
  fail "prerequisites test installs '$install'"
rc=0; bash "$work/tree/scripts/prerequisites.sh" 2>/dev/null || rc=$?
[ "$rc" -eq 2 ] || fail "prerequisites without run or test: exit $rc"

# Its own help, on standard output, with nothing built or made; no folder is a usage error.
: >"$CALLS"
rc=0; bash "$work/tree/scripts/run.sh" --help >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 0 ] || fail "--help: exit $rc"
head -1 "$work/out" | grep -qx "usage: scripts/run.sh DATA_FOLDER" || fail "--help prints '$(cat "$work/out")'"
[ -s "$CALLS" ] && fail "--help ran $(cat "$CALLS")"
[ -e "$work/tree/--help" ] || [ -e "./--help" ] && fail "--help made a folder"
for args in "" "-x" "a b"; do
  rc=0; bash "$work/tree/scripts/run.sh" $args >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -eq 2 ] || fail "run.sh '$args': exit $rc"
  grep -q "usage: scripts/run.sh DATA_FOLDER" "$work/err" || fail "run.sh '$args' says '$(cat "$work/err")'"
done
[ -s "$CALLS" ] && fail "a usage error ran $(cat "$CALLS")"

[ "$failed" -eq 0 ] && echo "run.sh and prerequisites.sh say each step and install what they are for"
exit "$failed"
