#!/usr/bin/env bash
# dralstat's bash completion: it offers the commands, every option each command's help lists,
# the values --format and the WHAT words take, and folders after --dir.
# usage: completion_test.sh SOURCE_FOLDER BIN_FOLDER
set -euo pipefail
source_folder=$(cd "${1:?usage: completion_test.sh SOURCE_FOLDER BIN_FOLDER}" && pwd)
dralstat="$(cd "${2:?usage: completion_test.sh SOURCE_FOLDER BIN_FOLDER}" && pwd)/dralstat"
complete() { :; }  # the file's own `complete` line needs no shell of its own here
source "$source_folder/packaging/dralstat.bash-completion"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The words offered for the line typed so far (the last word being completed).
offered() {
  COMP_WORDS=(dralstat "$@")
  COMP_CWORD=$(($# ))
  COMPREPLY=()
  _dralstat
  printf '%s\n' "${COMPREPLY[@]}"
}
has() { grep -qx -- "$2" <<<"$1" || fail "'$3' does not offer $2 (offered: $(tr '\n' ' ' <<<"$1"))"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir season-a

top=$(offered "")
for command in export report schedule html check repair import backup restore; do
  has "$top" "$command" "dralstat <Tab>"
done
for command in export report schedule html check repair import backup restore; do
  options=$(offered "$command" "-")
  # Every option the command's own help lists.
  for option in $("$dralstat" "$command" --help | grep -oE '^  (-[A-Za-z],)?--?[a-z][a-z-]*' | tr ',' ' '); do
    has "$options" "$option" "dralstat $command -<Tab>"
  done
done
has "$(offered export --format "")" json "export --format <Tab>"
has "$(offered export -f "")" csv "export -f <Tab>"
has "$(offered export "")" players-by-name "export <Tab>"
has "$(offered import "")" team-totals "import <Tab>"
has "$(offered -d season-a import "")" games "-d DIR import <Tab>"
has "$(offered -d sea)" season-a "-d <Tab>"
has "$(offered report --width 90 --g)" --games "report --width 90 --g<Tab>"
[ "$failed" -eq 0 ] && echo "dralstat's completion offers its commands, options and values"
exit "$failed"
