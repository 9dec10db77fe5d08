#!/usr/bin/env bash
# The longest search there is, queens by hand on (5,2) then (1,3), in the real
# window at the tempo "Sofort": prints how long it takes from the click on
# "Loesung" until the board shows all eight markers, and checks where they stand.
. "$(dirname "$0")/lib.sh"

start_game "$1" --tempo sofort
place_longest_start
read -r seconds squares < <("$XPROBE" solve "$WINDOW" "$PATIENCE" $(button Loesung))
[ "$squares" = "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6" ] || fail "the search ended on '$squares' ($seconds)"
echo "worst search in the real window: $seconds s from the click to eight markers on screen"
click_button Ende
expect_exit "Ende after the search"
