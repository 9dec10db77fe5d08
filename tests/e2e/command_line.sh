#!/usr/bin/env bash
# --help and --version answer with status 0 and no display; a wrong option or
# tempo is named on standard error and ends with a status other than 0.
set -euo pipefail
game=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

help=$("$game" --help) || fail "--help ended with status $?"
for option in --tempo --damen --schritt; do
  grep -q -- "$option" <<<"$help" || fail "--help does not name $option: $help"
done
[ "$("$game" --version)" = "Velmar $version" ] || fail "--version printed '$("$game" --version)'"

for wrong in "--bogus" "--tempo rasend" "--tempo" "extra"; do
  status=0
  # shellcheck disable=SC2086
  err=$("$game" $wrong 2>&1 >/dev/null) || status=$?
  [ "$status" -ne 0 ] || fail "'$wrong' ended with status 0"
  [ -n "$err" ] || fail "'$wrong' printed nothing on standard error"
  echo "$wrong -> $status: $(head -n 1 <<<"$err")"
done
echo "command line answers as it should"
