#!/usr/bin/env bash
# The search at "Langsam", chosen on the command line, in the real window: a
# queen on (0,0), "Loesung", and "Stop" while it runs leave an unfinished board
# that stays still; "E" goes one step further; "+" three times up to "Sofort"
# and "Weiter" finish it on the board a search from (0,0) finds.
. "$(dirname "$0")/lib.sh"

start_game "$1" --tempo langsam
click_button Setzen
click_square 0 0
expect_markers "a queen on (0,0)" "0,0 - - - - - - -"
click_button Loesung
eventually search_runs || fail "Loesung started no search"
click_button Stop
eventually search_idle || fail "Stop did not reach the search: markers '$(markers)'"
stopped=$(settled_markers)
case "$stopped" in *-*) ;; *) fail "the board was complete at Stop: '$stopped'" ;; esac
expect_still "the board after Stop" "$stopped"

key e
eventually markers_are_not "$stopped" || fail "E did not move the search"
stepped=$(settled_markers)
expect_still "the board after the single step" "$stepped"

key plus plus plus
click_button Loesung   # now "Weiter"
expect_markers "the search from (0,0)" "0,0 1,4 2,7 3,5 4,2 5,6 6,1 7,3"

click_button Ende
expect_exit "Ende after the search"
echo "tempo: stopped, stepped and finished at Sofort"
