#!/usr/bin/env bash
# The longest search there is, queens by hand on (5,2) then (1,3), at
# "Sofort": it ends on its one board with "... Velmar !! ..." and the buttons
# back as before.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game --tempo sofort
press Setzen
probe click-square 5 2
probe click-square 1 3
wait_markers "5,2 1,3 - - - - - -" 20
press Loesung
wait_markers "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6" 120
wait_status "... Velmar !! ..." 20
expect_probe "caption after the search" "Lösung" text "${ID[Loesung]}"
expect_probe "Stop after the search" "disabled visible" state "${ID[Stop]}"
expect_probe "Neu after the search" "enabled visible" state "${ID[Neu]}"
end_game
echo "the longest search ends on its board"
