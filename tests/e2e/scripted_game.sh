#!/usr/bin/env bash
# A whole game in the real window: placing with a refusal, the taken squares,
# a search stopped and resumed, "Neu", "Info" closed with Enter, and "Ende".
. "$(dirname "$0")/lib.sh"
XPROBE="$(dirname "$0")/xprobe.py"

start_game "$1"
markers() { "$XPROBE" markers "$WINDOW"; }
expect_markers() {  # WHAT EXPECTED
  local got
  got=$(markers)
  [ "$got" = "$2" ] || fail "$1: markers '$got', expected '$2'"
}

click_button Setzen
click_square 5 2
click_square 5 5   # same row: refused
click_square 1 3
expect_markers "two queens placed, the refused square left empty" "5,2 1,3 - - - - - -"

click_check_box
sleep 0.2
shot "$WORK/taken.png"
expect_pixel "$WORK/taken.png" "$(square_x 7)" "$(square_y 5)" 255,255,192 "taken square (5,7)"
expect_pixel "$WORK/taken.png" "$(square_x 0)" "$(square_y 0)" 255,255,255 "free square (0,0)"

# "Stop" right behind "Loesung": at the starting tempo the search is still at
# its first steps. Then "+" makes it "Sofort" for the rest.
"$XPROBE" clicks "$WINDOW" $(button Loesung) $(button Stop)
sleep 0.3
stopped=$(markers)
case "$stopped" in *-*) ;; *) fail "Stop did not reach the search: '$stopped'" ;; esac
sleep 0.3
[ "$(markers)" = "$stopped" ] || fail "the board still changes after Stop"
xdotool windowfocus --sync "$WINDOW" key plus

click_button Loesung   # now "Weiter"
for _ in $(seq 1 50); do
  case "$(markers)" in *-*) sleep 0.05 ;; *) break ;; esac
done
expect_markers "the resumed search's solution" "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6"

click_button Neu
sleep 0.2
expect_markers "Neu parks every marker" "- - - - - - - -"
shot "$WORK/new.png"
expect_pixel "$WORK/new.png" "$(square_x 7)" "$(square_y 5)" 255,255,255 "checkerboard again at (5,7)"
expect_pixel "$WORK/new.png" "$(square_x 6)" "$(square_y 5)" 192,192,192 "checkerboard again at (5,6)"

click_button Info
for _ in $(seq 1 40); do
  INFO=$(xdotool search --onlyvisible --name '^Info über Velmar - Problem$' 2>/dev/null | head -n 1 || true)
  [ -n "$INFO" ] && break
  sleep 0.05
done
[ -n "$INFO" ] || fail "the info dialog did not open"
# Typed keys go to the focused window, the dialog (a key sent to one window
# would fail on its release once Enter has closed it).
[ "$(xdotool getwindowfocus)" = "$INFO" ] || fail "the info dialog does not have the focus"
xdotool key Escape
sleep 0.2
xdotool search --onlyvisible --name '^Info über Velmar - Problem$' >/dev/null || fail "Escape closed the dialog"
xdotool key Return
sleep 0.2
! xdotool search --onlyvisible --name '^Info über Velmar - Problem$' >/dev/null || fail "Enter did not close the dialog"

click_button Ende
wait "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
echo "scripted game passed"
