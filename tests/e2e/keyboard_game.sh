#!/usr/bin/env bash
# A game with the keyboard alone: Tab to "Setzen", Space, Tab to the board,
# four queens placed with the arrow keys and Space, one square refused on the
# way, then Ctrl+N and Ctrl+Q; the game ends with status 0.
. "$(dirname "$0")/lib.sh"
XPROBE="$(dirname "$0")/xprobe.py"
markers() { "$XPROBE" markers "$WINDOW"; }
key() { xdotool windowfocus --sync "$WINDOW" key "$@"; sleep 0.1; }
expect_markers() {  # WHAT EXPECTED
  local got
  got=$(markers)
  [ "$got" = "$2" ] || fail "$1: markers '$got', expected '$2'"
}

start_game "$1"
key Tab Tab space        # "Loesung" has the focus; two Tabs reach "Setzen"
key Tab Tab Tab Tab      # "Neu", "Info", the check box, the board
key space                                   # (0,0)
key Down Right Right space                  # (1,2)
key Down space                              # (2,2): same column, refused
expect_markers "a refused square stays empty" "0,0 1,2 - - - - - -"
key Right Right space                       # (2,4)
key Down Right space                        # (3,5): refused, on the diagonal of (2,4)
key Home Right space                        # (3,1)
expect_markers "four queens placed by keyboard" "0,0 1,2 2,4 3,1 - - - -"

key ctrl+n
expect_markers "Ctrl+N empties the board" "- - - - - - - -"
key ctrl+q
for _ in $(seq 1 40); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.05
done
wait "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
echo "a game played with the keyboard alone"
