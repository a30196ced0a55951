#!/usr/bin/env bash
# The real programs killed (SIGKILL) at every call that changes a file of the data folder
# during a post, a mark and a purge in DralGame, an edit in DralPlyr, an add and the names
# rewrite in DralPtch, a backup, a restore and a new season in DralMain; then started again. After every kill each data file is its old or its
# new version whole, a post's record and totals are both old or both new, no leftover file
# stays, and the program starts normally.
# usage: crash_points_test.sh BIN_FOLDER SHIM_LIBRARY
bin=$(cd "${1:?usage: crash_points_test.sh BIN_FOLDER SHIM}" && pwd)
shim=${2:?usage: crash_points_test.sh BIN_FOLDER SHIM}
source "$(dirname "$0")/tmux_session.sh"
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0

tried=0
damaged=0
runs=0
base_sock=$sock
# Every run gets a tmux server of its own: one being stopped may not answer the next.
fresh_server() {
  tmux -L "$sock" kill-server 2>/dev/null || true
  runs=$((runs + 1))
  sock="$base_sock-$runs"
}

# The data files of a folder as "name hash" lines, lock files aside; hidden names included,
# so that a temporary left behind is seen. A backup is named by its bytes, not by the time in
# its name.
state() {
  (cd "$1" && shopt -s dotglob nullglob && for f in *; do
    [ -e "$f" ] || continue
    case "$f" in *.lock | .dral-locks) continue ;; esac
    if [ -d "$f" ]; then
      for g in "$f"/*; do
        local hash
        hash=$(sha1sum < "$g" | cut -c1-40)
        case "$g" in backups/backup-*.zip) echo "backups/$hash $hash" ;; *) echo "$g $hash" ;; esac
      done
      continue
    fi
    echo "$f $(sha1sum < "$f" | cut -c1-40)"
  done)
}

# Runs PROGRAM in FOLDER (killed at point AT unless it is 0), types the keys, and waits for
# it to end or show DONE.
run() {  # folder program at done keys...
  local folder=$1 program=$2 at=$3 done_text=$4
  shift 4
  fresh_server
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$folder" \
    "DRAL_CRASH_AT=$at DRAL_CRASH_COUNT=$work/count LD_PRELOAD=$shim $bin/$program; echo EXITED=\$?; sleep 60"
  sleep 0.3
  for k in "$@"; do
    tmux -L "$sock" send-keys "$k"
    sleep 0.05
  done
  for _ in $(seq 80); do
    screen | grep -qF -- "EXITED=" && return 0
    [ -n "$done_text" ] && screen | grep -qF -- "$done_text" && return 0
    sleep 0.05
  done
  return 0
}

# Starts the program again without the shim: it must come up normally.
restart() {  # folder program menu_text
  fresh_server
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$1" "$bin/$2; echo EXITED=\$?; sleep 60"
  wait_for "Press any key to continue..."
  keys x
  wait_for "$3"
  fresh_server
}

# Every file of the final state is as before or as after, none that both have is missing, and
# the pairs named (files that change together) are both old or both new.
check() {  # before after final [pairs...]
  local before=$1 after=$2 final=$3
  shift 3
  local bad=""
  while read -r name hash; do
    grep -qxF "$name $hash" "$before" || grep -qxF "$name $hash" "$after" || bad="$bad $name"
  done < "$final"
  for name in $(cut -d' ' -f1 "$before"); do
    if grep -q "^$name " "$after" && ! grep -q "^$name " "$final"; then bad="$bad $name(missing)"; fi
  done
  # New: as after and not as before; a file the change removes is new once it is gone.
  is_new() {
    local line
    line=$(grep "^$1 " "$final")
    if [ -z "$line" ]; then
      ! grep -q "^$1 " "$after" && grep -q "^$1 " "$before"
      return
    fi
    grep -qxF "$line" "$after" && ! grep -qxF "$line" "$before"
  }
  for pair in "$@"; do
    local a=${pair%%+*} b=${pair##*+}
    is_new "$a"; local a_new=$?
    is_new "$b"; local b_new=$?
    [ "$a_new" = "$b_new" ] || bad="$bad $a/$b(one without the other)"
  done
  echo "$bad"
}

# scenario NAME PROGRAM MENU_TEXT DONE_TEXT SETUP PAIRS -- KEYS...
scenario() {
  local name=$1 program=$2 menu=$3 done_text=$4 setup=$5 pairs=$6
  shift 7
  local base="$work/$name"
  mkdir -p "$base/seed"
  (cd "$base/seed" && $setup)
  state "$base/seed" > "$base/before"
  # One run without a kill: the points there are and the state after. It runs in the folder
  # the killed runs use, as a backup names the folder it was made of.
  rm -rf "$base/run" && cp -a "$base/seed" "$base/run"
  rm -f "$work/count"
  run "$base/run" "$program" 0 "$done_text" "$@"
  screen | grep -qF -- "$done_text" || fail "$name: the operation did not finish: $done_text"
  local points
  points=$(cat "$work/count")
  fresh_server
  state "$base/run" > "$base/after"
  local lost=0
  for at in $(seq 1 "$points"); do
    rm -rf "$base/run" && cp -a "$base/seed" "$base/run"
    run "$base/run" "$program" "$at" "$done_text" "$@"
    restart "$base/run" "$program" "$menu"
    state "$base/run" > "$base/final"
    local bad
    bad=$(check "$base/before" "$base/after" "$base/final" $pairs)
    if [ -n "$bad" ]; then
      echo "$name: kill at point $at of $points:$bad"
      lost=$((lost + 1))
    fi
  done
  echo "$name: $points kill points, $lost lost or damaged anything"
  tried=$((tried + points))
  damaged=$((damaged + lost))
}

game_record() {  # key opponent mark
  printf '%-5s%-8s%-20s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-8s%-20s' \
    "$1" "06-01-26" "$2" 5 3 9 30 1 0 1 9 4 3 1 0 6 2 1 "" ""
  printf '\0\0\0\0\0\0\0\0%s' "$3"
}
team_folder() {
  { game_record 1 Tigers ' '; game_record 2 Bears '*'; game_record 3 Owls ' '; } > DralGame.DAT
  for _ in $(seq 18); do printf '3,"06-01-26",27,90,3,0,3,27,15,12,9,3,0,18,3,6,300,2\r\n'; done > DralGame.seq
}
player_record() {  # game name
  printf '%-3s%-25s%-12s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-3s%-4s%-4s%-4s' \
    "$1" "$2" "ShortStop" 4 2 1 0 0 1 1 0 0 0 " 4" " 2" " 1" " 0" " 0" " 1" " 1" " 0" " 0" " 0" " 3" " .75" " .5"
}
player_folder() {
  { player_record 1 "Pat Jones"; player_record 2 "Pat Jones"; player_record 3 "Pat Jones"; } > ShrtStop.Ran
}
pitcher_folder() {
  printf '"Ann Lee","Bo","","","",""\r\n' > DralPtch.seq
  printf '%-24s%-3s%-2s%-2s%-2s%-2s%-2s%-2s%-2s%-3s%-3s%-3s%-3s%-3s%-3s\0' "Ann Lee" 1 1 6 5 2 3 2 1 " 6" " 5" " 3" " 2" " 1" " 2" > Pitcher1.Ran
}

scenario post DralGame "records in the DralGame.DAT file" "There are 4 records" team_folder "DralGame.DAT+DralGame.seq" -- \
  x 1 4 Enter 06-04-26 Enter Eagles Enter 7 Enter 2 Enter 9 Enter 31 Enter PgDn Enter y
scenario mark DralGame "records in the DralGame.DAT file" ">>> This Record is Marked for Deletion <<<" team_folder "" -- \
  x 2 m
scenario purge DralGame "records in the DralGame.DAT file" "now contains" team_folder "" -- \
  x 5 Enter
scenario edit DralPlyr "B A S E B A L L / S O F T B A L L  M E N U" "E D I T   P L A Y E R    R E C O R D S" player_folder "" -- \
  x 1 6 Enter 3 e Enter 5 Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter
scenario add DralPtch "P I T C H I N G   S T A T S   M E N U" "Pitcher's number must be selected" pitcher_folder "" -- \
  x 2 1 Enter 3 2 Enter "Ann Lee" Enter 1 Enter 7 Enter 4 Enter 1 Enter 2 Enter 1 Enter 0 Enter y
scenario names DralPtch "P I T C H I N G   S T A T S   M E N U" "Pitcher's number must be selected" pitcher_folder "" -- \
  x 1 1 "Cy Young" Enter Enter Enter Enter Enter Enter

# A season of every kind of file, all different from those above and sound (a restore puts in
# place only files that pass the check), backed up by dralstat into backups/ under an earlier date; then the season above in its place, with a position file
# the backup does not hold and the purge's backup.
restore_folder() {
  { game_record 1 Hawks ' '; game_record 2 Lions ' '; } > DralGame.DAT
  for _ in $(seq 18); do printf '2,"05-01-26",18,60,2,0,2,18,10,8,6,2,0,12,2,4,300,2\r\n'; done > DralGame.seq
  player_record 1 "Al Ames" > ShrtStop.Ran
  printf '"Cy","Dee","","","",""\r\n' > DralPtch.seq
  printf '%-24s%-3s%-2s%-2s%-2s%-2s%-2s%-2s%-2s%-3s%-3s%-3s%-3s%-3s%-3s\0' "Cy" 1 1 5 4 1 2 1 0 " 5" " 4" " 2" " 1" " 0" " 1" > Pitcher1.Ran
  mkdir backups
  "$bin/dralstat" backup -o backups/backup-2026-05-01-120000.zip > /dev/null
  rm -f ./*.Ran ./*.DAT ./*.seq
  team_folder
  player_folder
  pitcher_folder
  player_record 1 "Bo Bell" > Catcher.Ran
  cp DralGame.DAT DralGame.BAK
}
season_folder() {
  team_folder
  player_folder
  pitcher_folder
  cp DralGame.DAT DralGame.BAK
}

scenario backup DralMain "M A I N   S P O R T S" "Backed up into" season_folder "" -- \
  x 8 b
scenario restore DralMain "M A I N   S P O R T S" "Restored; old files in" restore_folder \
  "DralGame.DAT+DralGame.seq DralGame.DAT+ShrtStop.Ran DralGame.DAT+Pitcher1.Ran DralGame.DAT+DralPtch.seq DralGame.DAT+Catcher.Ran DralGame.DAT+DralGame.BAK" -- \
  x 8 Enter y
scenario new-season DralMain "M A I N   S P O R T S" "New season begun" season_folder \
  "DralGame.DAT+DralGame.seq DralGame.DAT+ShrtStop.Ran DralGame.DAT+Pitcher1.Ran DralGame.DAT+DralGame.BAK" -- \
  x 9 N E W Enter

echo "kill points tried: $tried, lost or damaged anything: $damaged"
[ "$damaged" -eq 0 ] || fail "a kill lost or damaged data"
echo "PASS"
