#!/usr/bin/env bash
# The Suchverlauf on a screen of 1366x768: V opens it beside the game, both
# whole on the screen, the game where it was. Its keys are the game's:
# Escape there stops a running search and leaves it open, V closes it.
. "$(dirname "$0")/lib.sh"
history_window() { xdotool search --onlyvisible --name '^Suchverlauf$' 2>/dev/null | head -n 1; }
history_shown() { [ -n "$(history_window)" ]; }
history_gone() { ! history_shown; }
# geometry ID: "left top width height" of the window on the screen.
geometry() {
  xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | paste -sd ' '
}

start_game "$1"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
read -r game_left game_top game_width game_height < <(geometry "$WINDOW")
key v
eventually history_shown || fail "V opened no Suchverlauf"
HISTORY=$(history_window)
read -r left top width height < <(geometry "$HISTORY")
[ "$(geometry "$WINDOW")" = "$game_left $game_top $game_width $game_height" ] || fail "the game moved to $(geometry "$WINDOW")"
[ "$left" -ge $((game_left + game_width)) ] || fail "the Suchverlauf at $left lies over the game, which ends at $((game_left + game_width))"
if [ "$top" -lt 0 ] || [ $((left + width)) -gt "$screen_width" ] || [ $((top + height)) -gt "$screen_height" ]; then
  fail "the Suchverlauf ($width x $height at $left,$top) leaves the $screen_width x $screen_height screen"
fi

place_longest_start
click_button Loesung
eventually search_runs || fail "the search did not start"
xdotool windowfocus --sync "$HISTORY" key Escape
eventually search_idle || fail "Escape in the Suchverlauf did not stop the search"
stays history_shown || fail "Escape closed the Suchverlauf"
xdotool windowfocus --sync "$HISTORY" key v
eventually history_gone || fail "V in the Suchverlauf did not close it"
echo "the Suchverlauf fits beside the game and takes its keys"
