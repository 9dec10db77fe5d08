# Helpers for driving the real game under an X server (in_xvfb.sh provides DISPLAY).
#
# A test waits for what the game shows, never for a time: on a busy machine the
# game may take long to react. PATIENCE only keeps a test that would hang from
# hanging; a claim that something does not happen watches for a second (stays).
set -euo pipefail

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
WORK=$(mktemp -d)
# The game keeps its settings; each test starts from none and leaves the
# player's own alone.
export XDG_CONFIG_HOME="$WORK/config"
trap 'kill "${GAME_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT
XPROBE="$(dirname "${BASH_SOURCE[0]}")/xprobe.py"
PATIENCE=20

fail() { echo "FAIL: $*" >&2; exit 1; }

# eventually COMMAND...: runs COMMAND until it succeeds; status 1 when it has
# not within PATIENCE seconds.
eventually() {
  local deadline=$((SECONDS + PATIENCE))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }   # PID

# start_program COMMAND [ARGS...]: runs the game in the background and waits
# for its window; fails at once, with the game's output, when the game ends first.
start_program() {
  "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=""
  eventually window_shown || fail "the window 'Velmar - Problem' did not appear within $PATIENCE s: $(cat "$WORK/game.log")"
}

# start_game BINARY [ARGS...]: start_program, then waits until the window shows
# the buttons as the game sets them at the start.
start_game() {
  start_program "$@"
  eventually at_start || fail "the buttons never showed as at the start: $(shows Info Neu Setzen Loesung Stop Ende)"
}

window_shown() {
  WINDOW=$(xdotool search --onlyvisible --name '^Velmar - Problem$' 2>/dev/null | head -n 1 || true)
  [ -n "$WINDOW" ] && return 0
  ended "$GAME_PID" || return 1
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  fail "the game ended with status $status before its window appeared: $(cat "$WORK/game.log")"
}

# Every button enabled but Stop: Stop, last, shows -, no other one does.
at_start() {
  local shown
  shown=" $(shows Info Neu Setzen Loesung Ende Stop)"
  [[ "$shown" == *" -" ]] && [[ "$shown" != *" - "* ]]
}

# expect_exit WHAT: the game ends by itself, with status 0.
expect_exit() {
  eventually ended "$GAME_PID" || fail "$1: the game still runs after $PATIENCE s"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "$1: the game ended with status $status"
}

# colour X Y: the window's colour at (X, Y) as "r,g,b".
colour() { "$XPROBE" pixel "$WINDOW" "$1" "$2"; }
colour_is() { [ "$(colour "$1" "$2")" = "$3" ]; }
expect_colour() {  # X Y RGB WHAT
  eventually colour_is "$1" "$2" "$3" || fail "$4 at ($1,$2): expected $3, got $(colour "$1" "$2")"
}

# markers: the square of each marker 0..7 as row,col, or - beside the board.
markers() { "$XPROBE" markers "$WINDOW"; }
markers_are() { [ "$(markers)" = "$1" ]; }
markers_are_not() { [ "$(markers)" != "$1" ]; }
expect_markers() {  # WHAT EXPECTED
  eventually markers_are "$2" || fail "$1: markers '$(markers)', expected '$2'"
}

# settled_markers: the markers, read twice alike, so that no paint is caught halfway.
settled_markers() {
  local before now
  now=$(markers)
  for _ in $(seq 1 10); do
    before=$now
    now=$(markers)
    [ "$now" = "$before" ] && echo "$now" && return 0
  done
  fail "the markers do not stand still: '$now'"
}

# stays COMMAND...: COMMAND keeps succeeding for a second, for a claim that
# something does not happen. On a busy machine the check only gets weaker.
stays() {
  for _ in $(seq 1 10); do
    "$@" || return 1
    sleep 0.1
  done
}

# expect_still WHAT MARKERS: the markers stay on MARKERS. A search that went
# on would move them at its next step; a second is many steps at any tempo.
expect_still() {
  stays markers_are "$2" || fail "$1: the markers moved from '$2' to '$(markers)'"
}

# key KEY...: keys typed into the game window.
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; }

# click X Y: a left click at window coordinates.
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

# Centres of the controls, in window pixels.
square_x() { echo $((84 + 17 + 33 * $1)); }   # column
square_y() { echo $((15 + 17 + 33 * $1)); }   # row
click_square() { click "$(square_x "$2")" "$(square_y "$1")"; }   # ROW COLUMN
button_top() {  # Info Neu Setzen Loesung Stop Ende Check
  local index
  case "$1" in
    Info) index=0 ;; Neu) index=1 ;; Setzen) index=2 ;; Loesung) index=3 ;;
    Stop) index=4 ;; Ende) index=5 ;; Check) index=6 ;;
    *) fail "no button $1" ;;
  esac
  echo $((18 + 44 * index))
}
button() { echo "401 $(($(button_top "$1") + 15))"; }   # NAME: its centre as "x y"
click_button() { click $(button "$1"); }
click_check_box() { click 92 299; }

# shows NAME...: what each button (Info ... Check) or the status line (Status)
# shows, as a fingerprint of its dark pixels: - for a disabled or hidden
# button. The status line gives the same fingerprint for the same text; a
# button's may change as the mouse moves over it.
shows() {
  local rects=() name
  for name in "$@"; do
    if [ "$name" = Status ]; then
      rects+=(231 291 118 19)
    else
      rects+=(372 "$(button_top "$name")" 58 31)
    fi
  done
  "$XPROBE" captions "$WINDOW" "${rects[@]}"
}
shows_other_than() { [ "$(shows "$1")" != "$2" ]; }   # NAME FINGERPRINT

# Stop is enabled only while a search runs; the start button only while none
# does. After a search has been seen to start, search_idle shows that Stop has
# reached it or that it has ended.
search_runs() { [ "$(shows Stop)" != - ]; }
search_idle() {
  local start stop
  read -r start stop < <(shows Loesung Stop) || return 1
  [ "$start" != - ] && [ "$stop" = - ]
}

# Queens by hand on (5,2) then (1,3): the longest search there is.
place_longest_start() {
  click_button Setzen
  click_square 5 2
  click_square 1 3
  expect_markers "the longest start" "5,2 1,3 - - - - - -"
}
