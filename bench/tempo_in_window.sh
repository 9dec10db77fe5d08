#!/usr/bin/env bash
# Measures the tempo in the real window (run it inside tests/e2e/in_xvfb.sh):
# how long searches take at each tempo against their nominal pace, and how
# long a Stop click takes to show "... Unterbrechung ...". Options after the
# program go to it: --verlauf measures with the Suchverlauf open beside the
# game, on a screen wide enough for both (VELMAR_SCREEN=1600x1000).
#   tests/e2e/in_xvfb.sh bench/tempo_in_window.sh build/release/src/velmar [--verlauf]
. "$(dirname "$0")/../tests/e2e/lib.sh"
XPROBE="$(dirname "$0")/../tests/e2e/xprobe.py"
game=$1
shift
options=("$@" --keine-einstellungen)
status_line="232 292 116 17"   # inside the status line's frame

# search TEMPO PROCESSINGS SQUARE...: queens by hand, then "Loesung" until eight markers stand.
search() {
  local tempo=$1 processings=$2
  shift 2
  start_game "$game" "${options[@]}" --tempo "$tempo"
  click_button Setzen
  for square in "$@"; do click_square "${square%,*}" "${square#*,}"; done
  sleep 0.2
  read -r seconds _ < <("$XPROBE" solve "$WINDOW" 120 $(button Loesung))
  kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
  echo "$tempo: queens on $*, $processings event processings: $seconds s"
}

search sofort 69046 5,2 1,3
search schnell 59 3,3
search schnell 1342 0,0 1,4
search mittel 59 3,3
search mittel 1342 0,0 1,4
search langsam 59 3,3

for tempo in schnell langsam; do
  for attempt in 1 2 3; do
    start_game "$game" "${options[@]}" --tempo "$tempo"
    click_button Setzen
    click_square 5 2
    click_square 1 3
    click_button Loesung
    sleep 0.75
    echo "$tempo: Stop click to '... Unterbrechung ...' on screen: $("$XPROBE" changes "$WINDOW" 5 $(button Stop) $status_line) s"
    kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
  done
done
