#!/usr/bin/env bash
# The close box right behind "Loesung": the game meets it inside the search,
# ends the search and exits with status 0. At "Langsam" the longest search
# would take almost two hours, so a game that ends at all has ended it.
. "$(dirname "$0")/lib.sh"

start_game "$1" --tempo langsam
place_longest_start
"$XPROBE" clicks "$WINDOW" $(button Loesung) close
expect_exit "closed during the search"
echo "closed during the search"
