#!/usr/bin/env bash
# The context menu opens on a right click; keys through X: Shift+Tab and
# the arrows bring the keyboard's frame onto a square, which a screen reader
# hears; Ctrl+Z takes a queen back, T paints where the next queen may go,
# Page Down shows the first of the 92 solutions.
. "$(dirname "$0")/wine_lib.sh"
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; sleep 0.2; }
hinted() { probe squares | grep -c ', Tipp$' || true; }

start_wine_game
xdotool mousemove --window "$WINDOW" 200 150 click 3
probe wait-popup 20 || fail "no context menu after a right click"
shot "$WORK/menu.png"
xdotool key Escape
sleep 0.3

key shift+Tab Right Down   # from "Lösung" back to the board, the last focus stop
expect_probe "the framed square" "Zeile 2, Spalte 2: frei" focused
shot "$WORK/frame.png"
expect_pixel "$WORK/frame.png" $(($(square_x 1) - 15)) "$(square_y 1)" 0,0,0 "the frame on the light square (1,1)"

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
