#!/usr/bin/env bash
# The extras by their keys in the real window: Ctrl+Z takes a queen back, T
# paints where the next queen may go or, on a hopeless board, nothing, and
# Page Down three times shows the third solution.
. "$(dirname "$0")/lib.sh"
XPROBE="$(dirname "$0")/xprobe.py"
markers() { "$XPROBE" markers "$WINDOW"; }
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; sleep 0.15; }
hinted() { "$XPROBE" colours "$WINDOW" | tr ' ' '\n' | grep -c '^192,255,192$' || true; }

start_game "$1"
click_button Setzen
click_square 0 0
click_square 1 4
[ "$(markers)" = "0,0 1,4 - - - - - -" ] || fail "two queens: '$(markers)'"
key ctrl+z
[ "$(markers)" = "0,0 - - - - - - -" ] || fail "Ctrl+Z left '$(markers)'"

key t
[ "$(hinted)" -gt 0 ] || fail "T painted no square on a board that can be completed"
click_square 1 2   # (0,0) and (1,2) stand in no solution together
key t
[ "$(hinted)" = 0 ] || fail "T painted $(hinted) squares on a board that cannot be completed"
[ "$(markers)" = "0,0 1,2 - - - - - -" ] || fail "T moved queens: '$(markers)'"

key Next Next Next
[ "$(markers)" = "0,0 1,6 2,3 3,5 4,7 5,1 6,4 7,2" ] || fail "the third solution: '$(markers)'"
echo "Zurueck, Tipp and the solutions work by their keys"
