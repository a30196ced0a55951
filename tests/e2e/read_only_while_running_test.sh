#!/usr/bin/env bash
# The real DralGame in tmux at 80x25, the game file made read-only (chmod 444) while it runs: a
# post and then a purge are each answered as write-protected and leave the file as it was, the
# same file with its mode; once the protection is off, a key lets each go through, once.
bin=$(cd "${1:?usage: read_only_while_running_test.sh BIN_FOLDER}" && pwd)
source "$(dirname "$0")/tmux_session.sh"
mkdir "$work/data"
game="$work/data/DralGame.DAT"
identity() { stat -c '%i %a %s' "$game"; }
refused() {  # the identity and bytes the file had when it was made read-only
  wait_for "Disk is write-protected - change disk and"
  [ "$(identity)" = "$1" ] || fail "the read-only file changed: $(identity), was $1"
  cmp -s "$game" "$work/before" || fail "the read-only file's bytes changed"
}

start_program "$work/data" "$bin/DralGame"
wait_for "Press any key to continue..."
keys x
wait_for "There are 0 records in the DralGame.DAT file"
keys 1
wait_for "Next Game Number is:  1"
keys 1 Enter "04-01-26" Enter Owls Enter PgDn Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
wait_for "There are 1 records in the DralGame.DAT file"

# A post into the file made read-only.
chmod 444 "$game"
cp "$game" "$work/before"
was=$(identity)
keys 1
wait_for "Next Game Number is:  2"
keys 2 Enter "04-08-26" Enter Bats Enter PgDn Enter
wait_for "Is this correct and ready to put in file?  (Y/N)"
keys y
refused "$was"
[ ! -e "$work/data/DralGame.JNL" ] || fail "a journal was left at the message"
chmod 644 "$game"
keys x
wait_for "There are 2 records in the DralGame.DAT file"
[ "$(stat -c %s "$game")" -eq 260 ] || fail "the post was not stored once"
grep -q Bats "$game" || fail "the second game is not there"

# The first game marked, then a purge of the file made read-only.
keys 2
wait_for "Record Number: 1 of 2"
keys m
wait_for ">>> This Record is Marked for Deletion <<<"
keys Escape
wait_for "There are 2 records in the DralGame.DAT file"
chmod 444 "$game"
cp "$game" "$work/before"
was=$(identity)
keys 5
wait_for ">>> W A R N I N G <<<"
keys Enter
refused "$was"
[ ! -e "$work/data/DralGame.BAK" ] || fail "the purge made a backup of a read-only file"
chmod 644 "$game"
keys x
wait_for "DralGame.DAT now contains 1 records"
keys x
wait_for "There are 1 records in the DralGame.DAT file"
cmp -s "$work/data/DralGame.BAK" "$work/before" || fail "the backup is not the file as it was"
! grep -q Owls "$game" || fail "the marked game is still there"
echo "PASS"
