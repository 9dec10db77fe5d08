#!/usr/bin/env bash
# The extras by their keys in the real window: Ctrl+Z takes a queen back, T
# paints where the next queen may go or, on a hopeless board, nothing, and
# Page Down three times shows the third solution.
. "$(dirname "$0")/lib.sh"
hinted() { "$XPROBE" colours "$WINDOW" | tr ' ' '\n' | grep -c '^192,255,192$' || true; }
some_hinted() { [ "$(hinted)" -gt 0 ]; }

start_game "$1"
click_button Setzen
click_square 0 0
click_square 1 4
expect_markers "two queens" "0,0 1,4 - - - - - -"
key ctrl+z
expect_markers "Ctrl+Z" "0,0 - - - - - - -"

key t
eventually some_hinted || fail "T painted no square on a board that can be completed"
click_square 1 2   # (0,0) and (1,2) stand in no solution together
expect_markers "a queen on (1,2)" "0,0 1,2 - - - - - -"
status=$(shows Status)
key t
# T answers on the status line: once it has changed, T has painted what it paints.
eventually shows_other_than Status "$status" || fail "T wrote nothing on the status line"
[ "$(hinted)" = 0 ] || fail "T painted $(hinted) squares on a board that cannot be completed"
[ "$(markers)" = "0,0 1,2 - - - - - -" ] || fail "T moved queens: '$(markers)'"

key Next Next Next
expect_markers "the third solution" "0,0 1,6 2,3 3,5 4,7 5,1 6,4 7,2"
echo "Zurueck, Tipp and the solutions work by their keys"
