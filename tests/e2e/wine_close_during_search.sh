#!/usr/bin/env bash
# The close box in the middle of a search at "Langsam": the game ends the
# search and exits with status 0.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game --tempo langsam
press Setzen
probe click-square 5 2
probe click-square 1 3
wait_markers "5,2 1,3 - - - - - -" 20
press Loesung
wait_status "... Ich denke ..." 20
sleep 1
probe close
wait_game_exit
echo "closed during the search, status 0"
