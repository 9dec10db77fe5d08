#!/usr/bin/env bash
# The search in velmar.exe under wine (run inside tests/e2e/in_xvfb.sh): the
# longest search, queens by hand on (5,2) then (1,3), at "Sofort" from the
# click on "Lösung" to eight markers on screen, with the Suchverlauf closed and
# open, five times each; at "Schnell" against the nominal pace, closed and open;
# and at "Langsam" how soon a Stop click shows
# "... Unterbrechung ...", three times.
#   VELMAR_SCREEN=1600x1000 WINEPREFIX=$PWD/build/windows/wine tests/e2e/in_xvfb.sh bench/wine_search.sh \
#     build/windows/src/velmar.exe build/windows/tests/win32/velmar_probe.exe
. "$(dirname "$0")/../tests/e2e/wine_lib.sh"
XPROBE="$(dirname "$0")/../tests/e2e/xprobe.py"
status_line="232 292 116 17"   # inside the status line's frame

stop_game() { kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=""; }

# solve TEMPO SUCHVERLAUF BOARD ROW,COL...: queens clicked onto the squares,
# then in `seconds` the time from the click on "Lösung" to the markers
# standing on BOARD.
solve() {
  local tempo=$1 verlauf=$2 board=$3 square squares
  shift 3
  # shellcheck disable=SC2086
  start_wine_game --tempo "$tempo" --keine-einstellungen $verlauf
  click_button Setzen
  for square in "$@"; do click_square "${square%,*}" "${square#*,}"; done
  wait_markers "$(markers_on "$@")" 20
  read -r seconds squares < <("$XPROBE" solve "$WINDOW" 120 $(button Loesung) "$board")
  [ "$seconds" != timeout ] || fail "the search did not end on its board: '$squares'"
  stop_game
}

shown() { if [ -z "$1" ]; then echo closed; else echo open; fi; }

# With the Suchverlauf closed and open, alternating: its window lies beside the
# game's on a screen wide enough for both (VELMAR_SCREEN=1600x1000).
for attempt in 1 2 3 4 5; do
  for verlauf in "" --verlauf; do
    solve sofort "$verlauf" "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6" 5,2 1,3
    echo "Sofort, longest search $attempt, Suchverlauf $(shown "$verlauf"): $seconds s from the click to eight markers on screen"
  done
done

# At "Schnell" with the Suchverlauf closed and open: the search from queens on
# (0,0) and (1,4), 1342 event processings, against its nominal 1.342 s.
for attempt in 1 2 3; do
  for verlauf in "" --verlauf; do
    solve schnell "$verlauf" "0,0 1,4 2,7 3,5 4,2 5,6 6,1 7,3" 0,0 1,4
    echo "Schnell $attempt, Suchverlauf $(shown "$verlauf"): $seconds s for 1342 steps," \
      "$(awk -v a="$seconds" 'BEGIN { printf "%+.1f %%", (a / 1.342 - 1) * 100 }') off the nominal pace"
  done
done

for attempt in 1 2 3; do
  start_wine_game --tempo langsam
  place_longest_start
  click_button Loesung
  wait_status "... Ich denke ..." 20
  sleep 0.75
  seconds=$("$XPROBE" changes "$WINDOW" 5 $(button Stop) $status_line)
  wait_status "... Unterbrechung ..." 20
  echo "Langsam, Stop $attempt: $seconds s from the click to a changed status line"
  stop_game
done
