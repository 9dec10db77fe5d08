#!/usr/bin/env bash
# A whole game in the real window: placing with a refusal, the taken squares,
# a search stopped and resumed, "Neu", "Info" kept open by Escape and closed
# with Enter, and "Ende".
. "$(dirname "$0")/lib.sh"
INFO_TITLE='^Info über Velmar - Problem$'
info_shown() { INFO=$(xdotool search --onlyvisible --name "$INFO_TITLE" 2>/dev/null | head -n 1 || true); [ -n "$INFO" ]; }
info_gone() { ! xdotool search --onlyvisible --name "$INFO_TITLE" >/dev/null 2>&1; }
info_focused() { [ "$(xdotool getwindowfocus)" = "$INFO" ]; }

start_game "$1"
click_button Setzen
click_square 5 2
click_square 5 5   # same row: refused, so (1,3) takes the second slot
click_square 1 3
expect_markers "two queens placed, the refused square left empty" "5,2 1,3 - - - - - -"

click_check_box
expect_colour "$(square_x 7)" "$(square_y 5)" 255,255,192 "taken square (5,7)"
expect_colour "$(square_x 0)" "$(square_y 0)" 255,255,255 "free square (0,0)"

# "Stop" right behind "Loesung": the search meets it at one of its first
# steps, long before the end, which takes more than a minute at the starting
# tempo. Then "+" makes it "Sofort" for the rest.
"$XPROBE" clicks "$WINDOW" $(button Loesung) $(button Stop)
eventually markers_are_not "5,2 1,3 - - - - - -" || fail "Loesung started no search"
eventually search_idle || fail "Stop did not reach the search: markers '$(markers)'"
stopped=$(settled_markers)
case "$stopped" in *-*) ;; *) fail "Stop did not reach the search: '$stopped'" ;; esac
expect_still "the board after Stop" "$stopped"
key plus

click_button Loesung   # now "Weiter"
expect_markers "the resumed search's solution" "5,2 2,3 0,4 1,1 3,5 4,7 6,0 7,6"

click_button Neu
expect_markers "Neu parks every marker" "- - - - - - - -"
expect_colour "$(square_x 7)" "$(square_y 5)" 255,255,255 "checkerboard again at (5,7)"
expect_colour "$(square_x 6)" "$(square_y 5)" 192,192,192 "checkerboard again at (5,6)"

click_button Info
eventually info_shown || fail "the info dialog did not open"
# Typed keys go to the focused window, the dialog (a key sent to one window
# would fail on its release once Enter has closed it).
eventually info_focused || fail "the info dialog does not have the focus"
xdotool key Escape
stays info_shown || fail "Escape closed the dialog"
xdotool key Return
eventually info_gone || fail "Enter did not close the dialog"

click_button Ende
expect_exit "Ende"
echo "scripted game passed"
