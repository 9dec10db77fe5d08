#!/usr/bin/env bash
# Placing queens by hand with the real mouse (X input into wine): a refusal
# with its text, the count, the spoken names and the taken squares painted.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game
click_button Setzen
wait_status " ... Feld anklicken ..."
click_square 5 2
wait_status " Damen : 1"
click_square 5 5   # same row: refused
wait_status "... besetztes Feld  ..."
expect_probe "the refused square stays empty" "5,2 - - - - - - -" markers
click_square 1 3
wait_status " Damen : 2"
expect_probe "two queens" "5,2 1,3 - - - - - -" markers
names=$(probe squares)
[ "$(sed -n 43p <<<"$names")" = "Zeile 6, Spalte 3: Dame 1" ] || fail "Feld(42) is named '$(sed -n 43p <<<"$names")'"
[ "$(sed -n 12p <<<"$names")" = "Zeile 2, Spalte 4: Dame 2" ] || fail "Feld(11) is named '$(sed -n 12p <<<"$names")'"

click_check_box
expect_probe "check box" 1 checked
sleep 0.3
shot "$WORK/taken.png"
expect_pixel "$WORK/taken.png" "$(square_x 7)" "$(square_y 5)" 255,255,192 "taken square (5,7)"
expect_pixel "$WORK/taken.png" "$(square_x 0)" "$(square_y 0)" 255,255,255 "free square (0,0)"
[ "$(probe squares | sed -n 46p)" = "Zeile 6, Spalte 6: frei, besetzt" ] || fail "Feld(45) is named '$(probe squares | sed -n 46p)'"
end_game
echo "placing by hand with the mouse"
