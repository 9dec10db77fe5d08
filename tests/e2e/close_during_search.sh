#!/usr/bin/env bash
# The close box right behind "Loesung": the game meets it inside the search,
# ends the search and exits with status 0 within a second.
. "$(dirname "$0")/lib.sh"

start_game "$1"
place_longest_start
"$(dirname "$0")/xprobe.py" clicks "$WINDOW" $(button Loesung) close
for _ in $(seq 1 20); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.05
done
! kill -0 "$GAME_PID" 2>/dev/null || fail "the game still runs a second after the close"
wait "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
echo "closed during the search"
