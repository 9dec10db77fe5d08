#!/usr/bin/env bash
# The close box in the middle of a search at "Langsam": the game ends the
# search and exits with status 0.
. "$(dirname "$0")/wine_lib.sh"

start_long_search
sleep 1
probe close
wait_game_exit
echo "closed during the search, status 0"
