# Helpers for driving the real game under an X server (in_xvfb.sh provides DISPLAY).
set -euo pipefail

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
WORK=$(mktemp -d)
trap 'kill "${GAME_PID:-}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_game BINARY [ARGS...]: runs the game in the background and waits for
# its window; fails at once, with the game's output, when the game ends first.
# START_SECONDS: how long to wait for the window (20).
start_game() {
  "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=""
  for _ in $(seq 1 $((${START_SECONDS:-20} * 20))); do
    WINDOW=$(xdotool search --onlyvisible --name '^Velmar - Problem$' 2>/dev/null | head -n 1 || true)
    [ -n "$WINDOW" ] && return 0
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      local status=0
      wait "$GAME_PID" || status=$?
      GAME_PID=""
      fail "the game ended with status $status before its window appeared: $(cat "$WORK/game.log")"
    fi
    sleep 0.05
  done
  fail "the window 'Velmar - Problem' did not appear within ${START_SECONDS:-20} s: $(cat "$WORK/game.log")"
}

# shot FILE: the game window's pixels.
shot() { import -window "$WINDOW" "$1"; }

# pixel FILE X Y: the colour at (X, Y) as "r,g,b".
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

expect_pixel() {  # FILE X Y RGB WHAT
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5 at ($2,$3): expected $4, got $got"
}

# click X Y: a left click at window coordinates.
click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; sleep 0.05; }

# Centres of the controls, in window pixels.
square_x() { echo $((84 + 17 + 33 * $1)); }   # column
square_y() { echo $((15 + 17 + 33 * $1)); }   # row
click_square() { click "$(square_x "$2")" "$(square_y "$1")"; }   # ROW COLUMN
button_x() { echo 401; }
button_y() {  # Info Neu Setzen Loesung Stop Ende Check
  local index
  case "$1" in
    Info) index=0 ;; Neu) index=1 ;; Setzen) index=2 ;; Loesung) index=3 ;;
    Stop) index=4 ;; Ende) index=5 ;; Check) index=6 ;;
    *) fail "no button $1" ;;
  esac
  echo $((18 + 44 * index + 15))
}
button() { echo "$(button_x "$1") $(button_y "$1")"; }   # NAME: its centre as "x y"
click_button() { click $(button "$1"); }
click_check_box() { click 92 299; }

# Queens by hand on (5,2) then (1,3): the longest search there is.
place_longest_start() {
  click_button Setzen
  click_square 5 2
  click_square 1 3
  sleep 0.2
}
