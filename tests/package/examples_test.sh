#!/usr/bin/env bash
# Every example of the manual pages' EXAMPLES and of dralstat's --help texts, run as written on a
# small season in ~/dral-data (HOME a scratch folder, the built programs on the PATH, printouts
# into a file). A full-screen program is started in tmux at 80x25 and must show its welcome.
# usage: examples_test.sh SOURCE_FOLDER BIN_FOLDER
set -uo pipefail
source_folder=$(cd "${1:?usage: examples_test.sh SOURCE_FOLDER BIN_FOLDER}" && pwd)
bin=$(cd "${2:?usage: examples_test.sh SOURCE_FOLDER BIN_FOLDER}" && pwd)
source "$source_folder/tests/e2e/tmux_session.sh"
set +e
failed=0
fail_example() { echo "FAIL: $*"; failed=1; }

export HOME="$work/home" PATH="$bin:$PATH" DRAL_PRINTER="$work/printer.txt"
mkdir -p "$HOME/dral-data"
cd "$HOME/dral-data"
# The season: seven games, a catcher and a pitcher; the sheets the import examples name.
{
  printf 'keyName,gameDate,opponentName,ourScore,theirScore,inningsPlayed,atBats,hits,nextGameDate,nextOpponent\r\n'
  for g in 1 2 3 4 5 6 7; do printf '%s,04/%02d/26,Hawks,%s,3,7,25,8,04/%02d/26,Owls\r\n' $g $g $((g % 5)) $((g + 7)); done
} >"$work/games.csv"
printf 'gameNumber,playerName,gameAtBats,hitsInGame\r\n1,Ann Lee,4,2\r\n2,Ann Lee,3,1\r\n' >catcher.csv
printf 'gameNumber,pitcherName,gameAppearance,inningsPitched,earnedRuns\r\n1,Bo,1,7,2\r\n' >"$work/pitcher.csv"
printf 'keyName,gameDate,opponentName,ourScore,theirScore\r\n8,04/15/26,Crows,1,0\r\n' >last-season.csv
{ dralstat import games "$work/games.csv" && dralstat import players --position 1 catcher.csv &&
    dralstat import pitchers --pitcher 1 "$work/pitcher.csv"; } >/dev/null 2>&1 ||
  { echo "FAIL: the season could not be made"; exit 1; }

# The examples of a page: the lines between .EX and .EE or .nf and .fi, roff's escapes undone,
# a line ending in a backslash joined to the next.
examples() {
  sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$1" | sed -n '/^\.\(EX\|nf\)$/,/^\.\(EE\|fi\)$/p' | grep -v '^\.' |
    sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' | sed -e ':a' -e '/\\$/N; s/\\\n *//; ta'
}
programs='DralGame|DralPlyr|DralPtch|DralMain'
run_example() {
  local line=$1 where=$2
  if [[ "$line" =~ (^|[^a-z])($programs)$ ]]; then
    # A full-screen program: in a tmux server of its own, where it must show its welcome; then
    # it is let go. (A server of the same name killed just before may not be gone yet.)
    sock="$first_sock-$count"
    start_program "$HOME/dral-data" "bash -c $(printf %q "$line")"
    local shown=no
    for _ in $(seq 50); do screen | grep -q "Welcome" && { shown=yes; break; }; sleep 0.1; done
    [ "$shown" = yes ] || fail_example "$where: $line: no welcome"$'\n'"$(screen)"
    tmux -L "$sock" kill-server 2>/dev/null
    return
  fi
  (cd "$HOME/dral-data" && bash -c "$line") >"$work/out" 2>"$work/err" </dev/null ||
    fail_example "$where: $line: exit $?"$'\n'"$(cat "$work/err")"
}

count=0
first_sock=$sock
for page in "$source_folder"/man/*.1; do
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    run_example "$line" "$(basename "$page")"
    count=$((count + 1))
  done < <(examples "$page")
done
# dralstat's helps: every example that names no placeholder (COMMAND, FILE, DIR, N).
for command in "" export report html schedule check repair import backup; do
  while IFS= read -r line; do
    [[ "$line" =~ (COMMAND|FILE|DIR|[[:space:]]N([[:space:]]|$)) ]] && continue
    run_example "$line" "dralstat $command --help"
    count=$((count + 1))
  done < <(dralstat $command --help | sed -n '/^EXAMPLES:/,$p' | grep '^  dralstat ' |
             sed -e 's/^  //' -e 's/  .*$//')
done
[ "$count" -gt 20 ] || fail_example "only $count examples found"
[ "$failed" -eq 0 ] && echo "PASS: $count examples work as written"
exit "$failed"
