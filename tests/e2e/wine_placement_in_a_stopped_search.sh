#!/usr/bin/env bash
# A queen placed by hand into a stopped search. A stop right after a queen
# found no square leaves every square refused; only a stop in a two-level
# step, whose moved-aside queen stood on the last square, leaves squares free,
# (7,7) among them. Einzelschritt goes one backtracking step at a time from
# the hand-placed (5,2) and (1,3), which makes that moment certain.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game
press Setzen
probe click-square 5 2
probe click-square 1 3
wait_markers "5,2 1,3 - - - - - -" 20
steps=$(probe step-until-free 7 7 1000) || fail "$steps"
expect_probe "the two-level step's board" "5,2 1,3 0,1 2,0 3,6 6,5 - -" markers
expect_probe "status after Einzelschritt" "... Unterbrechung ..." status
expect_probe "caption in resume mode" "Weiter" text "${ID[Loesung]}"

click_button Setzen
wait_status " ... Feld anklicken ..."
click_square 7 0   # column of (2,0): refused
wait_status "... besetztes Feld  ..."
expect_probe "the refused square stays empty" "5,2 1,3 0,1 2,0 3,6 6,5 - -" markers
click_square 7 7
wait_status " Damen : 6"
expect_probe "queen 7 on (7,7), the pending queen fixed" "5,2 1,3 0,1 2,0 3,6 6,5 7,7 -" markers

probe command "${COMMAND[Sofort]}"
click_button Loesung   # "Weiter"
wait_markers "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6" 120
wait_status "... Velmar !! ..." 20
end_game
echo "a queen on (7,7) after $steps single steps, and Weiter found the board"
