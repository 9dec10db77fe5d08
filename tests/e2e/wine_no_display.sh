#!/usr/bin/env bash
# Where wine can show no window, the game says so and ends with a status
# other than 0; it neither waits for input that cannot come nor looks like a
# game that ended well.
. "$(dirname "$0")/wine_lib.sh"

# A display number that no X server here has taken.
absent=1000
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
  absent=$((absent + 1))
done

# WHAT | DISPLAY, or - for none
cases=(
  "a display that does not exist|:$absent"
  "no display at all|-"
)
for case in "${cases[@]}"; do
  IFS='|' read -r what display <<<"$case"
  echo "$what"
  "$WINESERVER" -w   # a new server, whose desktop has the display of this case
  if [ "$display" = - ]; then
    env -u DISPLAY "$WINE" "$GAME_EXE" >"$WORK/out.txt" 2>"$WORK/err.txt" &
  else
    DISPLAY=$display "$WINE" "$GAME_EXE" >"$WORK/out.txt" 2>"$WORK/err.txt" &
  fi
  GAME_PID=$!
  eventually ended "$GAME_PID" || fail "$what: the game still runs after $PATIENCE s"
  status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" != 0 ] || fail "$what: the game ended with status 0"
  grep -q '^velmar: Das Fenster "Velmar - Problem" lässt sich nicht anzeigen\. Windows meldet Fehler [0-9]' \
    "$WORK/err.txt" || fail "$what: standard error says '$(cat "$WORK/err.txt")'"
  echo "  status $status: $(grep '^velmar:' "$WORK/err.txt")"
done
