#!/usr/bin/env bash
# A game with the keyboard alone: Tab to "Setzen", Space, Tab to the board,
# four queens placed with the arrow keys and Space, one square refused on the
# way, then Ctrl+N and Ctrl+Q; the game ends with status 0.
. "$(dirname "$0")/lib.sh"

start_game "$1"
key Tab Tab space        # "Loesung" has the focus; two Tabs reach "Setzen"
key Tab Tab Tab Tab      # "Neu", "Info", the check box, the board
key space                                   # (0,0)
key Down Right Right space                  # (1,2)
key Down space                              # (2,2): same column, refused
key Right Right space                       # (2,4)
expect_markers "a refused square stays empty, the next queen takes its slot" "0,0 1,2 2,4 - - - - -"
key Down Right space                        # (3,5): refused, on the diagonal of (2,4)
key Home Right space                        # (3,1)
expect_markers "four queens placed by keyboard" "0,0 1,2 2,4 3,1 - - - -"

key ctrl+n
expect_markers "Ctrl+N empties the board" "- - - - - - - -"
key ctrl+q
expect_exit "Ctrl+Q"
echo "a game played with the keyboard alone"
