#!/usr/bin/env bash
# Start-up under wine: from the start of the program to its window shown, for
# velmar.exe and for an empty window of the same size, alternating, 15 starts
# each after one unmeasured start of each (run inside tests/e2e/in_xvfb.sh):
#   WINEPREFIX=$PWD/build/windows/wine tests/e2e/in_xvfb.sh bench/wine_start_up.sh \
#     build/windows/src/velmar.exe build/windows/tests/win32/velmar_empty_window.exe
. "$(dirname "$0")/../tests/e2e/wine_lib.sh" "$1" ""
EMPTY_EXE=$2
STARTS=15

# seconds_to_window EXE CAPTION: starts EXE, prints the seconds until CAPTION's window shows, ends it.
seconds_to_window() {
  local started pid window=""
  started=$(date +%s%N)
  "$WINE" "$1" >/dev/null 2>&1 &
  pid=$!
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.005
  done
  awk -v ns=$(($(date +%s%N) - started)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 0.5   # each start from a quiet wine server
}

summary() {  # NAME SECONDS...: median and fastest
  local name=$1
  shift
  printf '%s\n' "$@" | sort -n | awk -v name="$name" \
    '{ v[NR] = $1 } END { printf "%s: median %.3f s, fastest %.3f s over %d starts\n", name, v[int((NR + 1) / 2)], v[1], NR }'
}

seconds_to_window "$GAME_EXE" "Velmar - Problem" >/dev/null
seconds_to_window "$EMPTY_EXE" "Velmar - Leer" >/dev/null
game=() empty=()
for _ in $(seq 1 $STARTS); do
  game+=("$(seconds_to_window "$GAME_EXE" "Velmar - Problem")")
  empty+=("$(seconds_to_window "$EMPTY_EXE" "Velmar - Leer")")
done
summary velmar.exe "${game[@]}"
summary "empty window" "${empty[@]}"
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
fastest() { printf '%s\n' "$@" | sort -n | head -n 1; }
awk -v gm="$(median "${game[@]}")" -v em="$(median "${empty[@]}")" -v gf="$(fastest "${game[@]}")" \
    -v ef="$(fastest "${empty[@]}")" 'BEGIN {
  printf "ratio velmar.exe / empty window: median %.2f, fastest %.2f (target at most 1.25)\n", gm / em, gf / ef }'
