#!/usr/bin/env bash
# The search at the starting tempo in the real window: a queen on (0,0),
# "Loesung", and "Stop" half a second later leave an unfinished board that
# stays still; "E" goes one step further; "+" up to "Sofort" and "Weiter"
# finish it on the board a search from (0,0) finds.
. "$(dirname "$0")/lib.sh"
XPROBE="$(dirname "$0")/xprobe.py"
markers() { "$XPROBE" markers "$WINDOW"; }
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; sleep 0.1; }

start_game "$1"
click_button Setzen
click_square 0 0
click_button Loesung
sleep 0.5
click_button Stop
sleep 0.2
stopped=$(markers)
case "$stopped" in *-*) ;; *) fail "the board was complete after half a second: '$stopped'" ;; esac
sleep 0.5
[ "$(markers)" = "$stopped" ] || fail "the board still changes after Stop"

key e
sleep 0.3
stepped=$(markers)
[ "$stepped" != "$stopped" ] || fail "E did not move the search"
sleep 0.5
[ "$(markers)" = "$stepped" ] || fail "the board still changes after the single step"

key plus plus plus
click_button Loesung   # now "Weiter"
for _ in $(seq 1 40); do
  case "$(markers)" in *-*) sleep 0.05 ;; *) break ;; esac
done
[ "$(markers)" = "0,0 1,4 2,7 3,5 4,2 5,6 6,1 7,3" ] || fail "the search ended on '$(markers)'"

click_button Ende
wait "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
echo "tempo: stopped, stepped and finished at Sofort"
