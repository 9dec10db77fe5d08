#!/usr/bin/env bash
# The context menu opens on a right click; keys through X: Ctrl+Z takes a
# queen back, T paints where the next queen may go, Page Down shows the
# first of the 92 solutions.
. "$(dirname "$0")/wine_lib.sh"
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; sleep 0.2; }
hinted() { probe squares | grep -c ', Tipp$' || true; }

start_wine_game
xdotool mousemove --window "$WINDOW" 200 150 click 3
probe wait-popup 20 || fail "no context menu after a right click"
shot "$WORK/menu.png"
xdotool key Escape
sleep 0.3

click_button Setzen
click_square 0 0
click_square 1 4
wait_markers "0,0 1,4 - - - - - -" 20
key ctrl+z
wait_markers "0,0 - - - - - - -" 20
key t
[ "$(hinted)" -gt 0 ] || fail "T painted no square on a board that can be completed"
key Next
wait_status "Lösung 1 von 92" 20
wait_markers "0,0 1,4 2,7 3,5 4,2 5,6 6,1 7,3" 20
end_game
echo "context menu, Strg+Z, T and Bild ab"
