#!/usr/bin/env bash
# A search at "Langsam" from a queen on (0,0): Stop leaves an unfinished board
# that stays still and "Weiter" on the caption; after a switch to "Sofort" by
# the context menu's command, Weiter finishes it on the board a search from
# (0,0) finds.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game --tempo langsam
click_button Setzen
click_square 0 0
wait_status " Damen : 1"
click_button Loesung
wait_status "... Ich denke ..." 20
expect_probe "caption during the search" "Weiter" text "${ID[Loesung]}"
expect_probe "Stop during the search" "enabled visible" state "${ID[Stop]}"
expect_probe "Ende during the search" "disabled visible" state "${ID[Ende]}"
sleep 1
click_button Stop
wait_status "... Unterbrechung ..." 20
stopped=$(markers)
case "$stopped" in 0,0\ *-*) ;; *) fail "Stop left '$stopped'" ;; esac
sleep 1
[ "$(markers)" = "$stopped" ] || fail "the board still changes after Stop: '$stopped', then '$(markers)'"
expect_probe "caption after Stop" "Weiter" text "${ID[Loesung]}"
expect_probe "Stop after Stop" "disabled visible" state "${ID[Stop]}"

probe command "${COMMAND[Sofort]}"
click_button Loesung   # "Weiter"
wait_markers "0,0 1,4 2,7 3,5 4,2 5,6 6,1 7,3" 60
wait_status "... Velmar !! ..." 20
expect_probe "caption at the end" "Lösung" text "${ID[Loesung]}"
end_game
echo "stopped at Langsam, finished with Weiter"
