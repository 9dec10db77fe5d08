# Helpers for driving velmar.exe under wine (in_xvfb.sh provides DISPLAY).
#   . wine_lib.sh VELMAR_EXE VELMAR_PROBE_EXE
# Builds on lib.sh: under Xvfb without a window manager a wine window's X
# window is its client area, so lib.sh's pixel places and clicks hold.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG="${WINEDEBUG:--all}"
: "${WINEPREFIX:?set WINEPREFIX to the wine prefix of the tests}"
# A first start also starts wine's server and desktop.
PATIENCE=60
export WINEPREFIX
GAME_EXE=$1
PROBE_EXE=$2

# Wine's server outlives its last program by a few seconds; one left from a
# run without this X server would serve the new programs a display that is gone.
"$WINESERVER" -w
trap 'kill "${GAME_PID:-}" 2>/dev/null || true; "$WINESERVER" -w; rm -rf "$WORK"' EXIT

# The game keeps its settings in the prefix's registry; each test starts from none.
SETTINGS_KEY='HKCU\Software\Velmar'
forget_settings() { "$WINE" reg delete "$SETTINGS_KEY" /f >/dev/null 2>&1 || true; }
forget_settings

# shot FILE: the window's pixels, once the test has seen the state it reads.
shot() { import -window "$WINDOW" -depth 8 "$1"; }

# pixel FILE X Y: the colour at (X, Y) as "r,g,b".
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

expect_pixel() {  # FILE X Y RGB WHAT
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5 at ($2,$3): expected $4, got $got"
}

# VELMAR_LANGUAGE (en): the game starts in that language, which the probe
# reads it in too; the window's title is the same in German and English.
start_wine_game() { start_program "$WINE" "$GAME_EXE" ${VELMAR_LANGUAGE:+--sprache "$VELMAR_LANGUAGE"} "$@"; }

# probe SUBCOMMAND [ARGS...]: velmar_probe.exe in the game's prefix, its output without CRs.
probe() { "$WINE" "$PROBE_EXE" "$@" | tr -d '\r'; }

# The language the game shows: VELMAR_LANGUAGE's, until a test chooses another.
SHOWN_LANGUAGE=${VELMAR_LANGUAGE:-de}
# shown TEXT: the German TEXT as the game shows it in SHOWN_LANGUAGE, while it runs.
shown() {
  if [ "$SHOWN_LANGUAGE" = de ]; then printf '%s\n' "$1"; else VELMAR_LANGUAGE=$SHOWN_LANGUAGE probe translate "$1"; fi
}

expect_probe() {  # WHAT EXPECTED SUBCOMMAND [ARGS...]
  local what=$1 expected=$2 got
  shift 2
  got=$(probe "$@") || fail "$what: the probe failed: $got"
  [ "$got" = "$expected" ] || fail "$what: expected '$expected', got '$got'"
}

press() { probe click "$1"; }   # a control by its name, cmdStart
status() { probe status; }
markers() { probe markers; }
wait_status() { probe wait-status "$1" "${2:-60}" || fail "status: $(status)"; }
wait_markers() { probe wait-markers "$1" "${2:-60}" || fail "markers: $(markers)"; }

# end_game: "Ende", and the game ends with status 0.
end_game() {
  press cmdExit
  wait_game_exit
}

# wait_game_exit: the game's process ends within 20 s, with status 0.
wait_game_exit() {
  for _ in $(seq 1 200); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$GAME_PID" 2>/dev/null || fail "the game still runs 20 s later"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

# markers_on ROW,COL...: the markers as the probe tells them with queens on
# these squares and the others parked.
markers_on() { printf '%s ' "$@" - - - - - - - - | cut -d' ' -f1-8; }

# place_by_hand ROW,COL...: "Setzen", then a click on each square, each once
# the game has taken the one before, as a player watches the board.
place_by_hand() {
  press cmdSetzen
  wait_status "$(shown " ... Feld anklicken ...")" 20
  local placed=() square
  for square in "$@"; do
    probe click-square "${square%,*}" "${square#*,}"
    placed+=("$square")
    wait_markers "$(markers_on "${placed[@]}")" 20
  done
}

# The longest search there is, queens by hand on (5,2) then (1,3), started at
# "Langsam": it runs for hours, so that a test acts in its middle.
start_long_search() {
  start_wine_game --tempo langsam
  place_by_hand 5,2 1,3
  press cmdStart
  wait_status "... Ich denke ..." 20
}

# The dpi wine draws at, set_dpi N, for the rest of a test: the prefix is
# shared with the other tests, so its own (none in a fresh prefix: 96 dpi)
# comes back when the test ends, whatever happens.
desktop='HKCU\Control Panel\Desktop'
set_dpi() { "$WINE" reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; }
keep_dpi() {
  original_dpi=$("$WINE" reg query "$desktop" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }' || true)
  trap 'kill "${GAME_PID:-}" 2>/dev/null || true; restore_dpi; "$WINESERVER" -w; rm -rf "$WORK"' EXIT
}
restore_dpi() {
  if [ -n "$original_dpi" ]; then
    set_dpi $((original_dpi))   # reg prints it in hexadecimal
  else
    "$WINE" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}

# suchverlauf_parts_fit WHAT PLACES: every part of the Suchverlauf (lines of
# "name left top right bottom", as the probe's history-places and
# lesson-places give them) lies inside its client area and over no other.
suchverlauf_parts_fit() {
  local what=$1 places=$2 client_width client_height name left top right bottom other o_left o_top o_right o_bottom
  read -r client_width client_height < <(xwininfo -id "$(xdotool search --onlyvisible --name "^$(shown Suchverlauf)\$" | sed -n 1p)" |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  while read -r name left top right bottom; do
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$client_width" ] && [ "$bottom" -le "$client_height" ] ||
      fail "$what$name ($left,$top)-($right,$bottom) runs out of the ${client_width}x$client_height Suchverlauf"
    while read -r other o_left o_top o_right o_bottom; do
      [ "$other" = "$name" ] || [ "$right" -le "$o_left" ] || [ "$o_right" -le "$left" ] ||
        [ "$bottom" -le "$o_top" ] || [ "$o_bottom" -le "$top" ] || fail "$what$name lies over $other: $places"
    done <<<"$places"
  done <<<"$places"
}
