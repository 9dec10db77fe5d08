#!/usr/bin/env bash
# The Suchverlauf's cost in the real window (run it inside tests/e2e/in_xvfb.sh
# on a screen wide enough for both windows, VELMAR_SCREEN=1600x1000): the
# longest search at "Sofort" with it closed and open, alternating, and a search
# at "Schnell" with it open against its nominal pace.
#   VELMAR_SCREEN=1600x1000 tests/e2e/in_xvfb.sh bench/history_in_window.sh build/bench/src/velmar [RUNS]
. "$(dirname "$0")/../tests/e2e/lib.sh"
game=$1
runs=${2:-10}

# solve TEMPO OPTION SQUARE...: seconds from the click on "Loesung" to eight markers on screen.
solve() {
  local tempo=$1 option=$2
  shift 2
  start_game "$game" --keine-einstellungen --tempo "$tempo" $option
  click_button Setzen
  for square in "$@"; do click_square "${square%,*}" "${square#*,}"; done
  sleep 0.3
  local seconds
  read -r seconds _ < <("$XPROBE" solve "$WINDOW" 120 $(button Loesung))
  kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
  echo "$seconds"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

closed=() opened=()
for _ in $(seq 1 "$runs"); do
  closed+=("$(solve sofort "" 5,2 1,3)")
  opened+=("$(solve sofort --verlauf 5,2 1,3)")
done
closedMedian=$(printf '%s\n' "${closed[@]}" | median)
openedMedian=$(printf '%s\n' "${opened[@]}" | median)
echo "sofort, the longest search, median of $runs: closed $closedMedian s, open $openedMedian s," \
  "ratio $(awk -v a="$openedMedian" -v b="$closedMedian" 'BEGIN { printf "%.2f", a / b }')"

schnell=()
for _ in $(seq 1 3); do
  schnell+=("$(solve schnell --verlauf 0,0 1,4)")
done
schnellMedian=$(printf '%s\n' "${schnell[@]}" | median)
echo "schnell with the Suchverlauf open, 1342 steps (nominal 1.342 s), median of 3: $schnellMedian s," \
  "$(awk -v a="$schnellMedian" 'BEGIN { printf "%+.1f %%", (a / 1.342 - 1) * 100 }') off"
