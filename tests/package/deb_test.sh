#!/usr/bin/env bash
# The Debian package of a build: made by cpack from a folder of its own, unpacked into a scratch
# root with dpkg -x, then its fields, its files, its binaries (stripped; hardened unless the build
# is Debug) and each program's --version; lintian, where it is installed and the build is not
# Debug, passes it without an error or a warning.
# usage: deb_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: deb_test.sh BUILD_FOLDER}" && pwd)
programs=(DralGame DralPlyr DralPtch DralMain dralstat)
pages=(DralGame.1 DralPlyr.1 DralPtch.1 DralMain.1 dralstat.1)
# The three full-screen programs are held to --version once they all answer it: set to 1 then.
# Until then a program that says it needs a terminal is reported and passed over.
require_program_versions=1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
have() { command -v "$1" >/dev/null 2>&1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")

# cpack run from a folder that is neither the source nor the build.
mkdir "$scratch/elsewhere"
if ! (cd "$scratch/elsewhere" && cpack -G DEB --config "$build/CPackConfig.cmake" \
      -B "$scratch/out") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single .deb"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb") (${build_type:-no} build type)"

field() { dpkg-deb -f "$deb" "$1"; }
package=$(field Package)
version=$(field Version)
upstream=${version%-*}
maintainer=$(field Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ ]] || fail "Maintainer: '$maintainer'"
[[ "$maintainer" != *localhost* ]] || fail "Maintainer at localhost: '$maintainer'"
[[ "$(field Homepage)" == https://* ]] || fail "Homepage: '$(field Homepage)'"
[[ "$version" == *-* ]] || fail "Version has no Debian revision: '$version'"
depends=$(field Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] || fail "Depends lacks $library (read off the binaries?): '$depends'"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
doc="$root/usr/share/doc/$package"
[ -s "$doc/copyright" ] || fail "no $doc/copyright"
[ -s "$root/usr/share/bash-completion/completions/dralstat" ] || fail "no bash completion for dralstat"
# The project's licence, MIT (Expat in Debian's words), as LICENSE gives it.
grep -qx "License: Expat" "$doc/copyright" || fail "the copyright file does not name the Expat (MIT) licence"
grep -qF "Permission is hereby granted, free of charge" "$doc/copyright" || fail "the copyright file lacks the licence's text"
zcat "$doc/changelog.Debian.gz" | grep -qF "DralMain" || fail "changelog.Debian.gz does not mention DralMain"
if gzip -t "$doc/changelog.Debian.gz" 2>/dev/null; then
  head -1 <(zcat "$doc/changelog.Debian.gz") | grep -qF "$package ($version)" ||
    fail "changelog.Debian.gz does not open with $package ($version)"
else
  fail "no compressed $doc/changelog.Debian.gz"
fi
for page in "${pages[@]}"; do
  file="$root/usr/share/man/man1/$page.gz"
  [ -e "$root/usr/share/man/man1/$page" ] && fail "uncompressed page $page"
  if ! gzip -t "$file" 2>/dev/null; then fail "no compressed page $page.gz"; continue; fi
  th=$(zcat "$file" | head -1)
  [[ "$th" =~ ^\.TH\ [A-Z]+\ 1\ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\"\ \"[A-Za-z]+\ $upstream\" ]] ||
    fail "$page: the .TH line has no version $upstream and date: $th"
done

for program in "${programs[@]}"; do
  binary="$root/usr/bin/$program"
  [ -x "$binary" ] || { fail "no /usr/bin/$program"; continue; }
  sections=$(readelf -S -W "$binary")
  grep -qE '\.(symtab|debug_info)' <<<"$sections" && fail "$program is not stripped"
  if [ "$build_type" != Debug ]; then
    readelf -h "$binary" | grep -qE 'Type:[[:space:]]+DYN' || fail "$program is not PIE"
    readelf -l -W "$binary" | grep -q GNU_RELRO || fail "$program has no RELRO"
    readelf -d -W "$binary" | grep -qE 'BIND_NOW|FLAGS_1.*NOW' || fail "$program is not BIND_NOW"
    symbols=$(readelf --dyn-syms -W "$binary")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
    grep -qE '__[a-z_]+_chk(@|$| )' <<<"$symbols" || fail "$program calls no fortified function"
  fi
done

# Each program's --version, run from the scratch root without a terminal.
out=$("$root/usr/bin/dralstat" --version </dev/null 2>&1) || fail "dralstat --version: exit $?"
[[ "$out" == *"$upstream"* ]] || fail "dralstat --version says '$out', not $upstream"
for program in DralGame DralPlyr DralPtch DralMain; do
  rc=0
  out=$(cd "$scratch" && timeout 10 "$root/usr/bin/$program" --version </dev/null 2>&1) || rc=$?
  if [ "$rc" -eq 0 ]; then
    [[ "$out" == *"$upstream"* ]] || fail "$program --version says '$out', not $upstream"
  elif [ "$require_program_versions" -eq 0 ] && [[ "$out" == *"needs a terminal"* ]]; then
    echo "not yet: $program does not answer --version"
  else
    fail "$program --version: exit $rc: $out"
  fi
done

if [ "$build_type" = Debug ]; then
  echo "lintian: not run on a Debug build (not hardened)"
elif have lintian; then
  if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
     grep -qE '^[EW]: ' "$scratch/lintian.log"; then
    fail "lintian:"
  fi
  cat "$scratch/lintian.log"
else
  echo "lintian: not installed"
fi

[ "$failed" -eq 0 ] && echo "the package $package $version installs and runs"
exit "$failed"
