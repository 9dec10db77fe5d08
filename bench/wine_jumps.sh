#!/usr/bin/env bash
# A jump to a step of the longest run from one queen, on (0,0), 25,935 steps,
# in velmar.exe under wine (run inside tests/e2e/in_xvfb.sh): the step field
# and "Gehe zu" through the probe, to a step spread over the run and back to
# step 1, against the same calls for the step the game already stands at; the
# difference is the jump's own time.
#   WINEPREFIX=$PWD/build/windows/wine tests/e2e/in_xvfb.sh bench/wine_jumps.sh \
#     build/windows/src/velmar.exe build/windows/tests/win32/velmar_probe.exe
. "$(dirname "$0")/../tests/e2e/wine_lib.sh"

# go STEP: the seconds from writing STEP into the field to the Suchverlauf standing there.
go() {
  local start end
  start=$(date +%s.%N)
  probe history-set-step "$1" >/dev/null
  probe history-key Alt+G >/dev/null
  probe history-wait-text state "Angehalten nach Schritt $1." 60 >/dev/null || fail "no step $1: $(probe history-text state)"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

mean() { awk '{ sum += $1 } END { printf "%.4f\n", sum / NR }'; }

start_wine_game --damen 11 --schritt 1 --keine-einstellungen
probe history-wait-text state "Angehalten nach Schritt 1." 60 >/dev/null || fail "the link did not open step 1"
step=1
jumps=() stays=()
for _ in $(seq 10); do
  step=$(( step * 7919 % 25935 + 1 ))
  jumps+=("$(go "$step")") stays+=("$(go "$step")")
  jumps+=("$(go 1)") stays+=("$(go 1)")
done
jump=$(printf '%s\n' "${jumps[@]}" | mean)
stay=$(printf '%s\n' "${stays[@]}" | mean)
echo "a jump through the probe: mean $jump s of ${#jumps[@]}; the same calls without a jump: $stay s;" \
  "the jump itself: $(awk -v a="$jump" -v b="$stay" 'BEGIN { printf "%.1f ms", (a - b) * 1000 }')"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
