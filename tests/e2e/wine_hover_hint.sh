#!/usr/bin/env bash
# The hover hint follows the real mouse (X input into wine): a mouse that
# leaves the board and comes back to the very pixel it left has moved and
# gets the hint again; a mouse that rests while a menu opens and closes over
# it has not, and the status line keeps what the menu's command wrote.
. "$(dirname "$0")/wine_lib.sh"
hover() { xdotool mousemove --window "$WINDOW" "$(square_x "$2")" "$(square_y "$1")"; }   # ROW COLUMN
status_is() { [ "$(status)" = "$1" ]; }

# back_to_the_same_pixel: off the board, between it and the buttons, and back
# onto (2,5). Wine notices that the mouse has left on a timer, so each try
# waits a little longer. (Wine hears of the mouse only over its own windows:
# a mouse taken off the game's window would come back to where wine last saw it.)
back_to_the_same_pixel() {
  local wait
  for wait in 0.2 0.5 1 2 4; do
    xdotool mousemove --window "$WINDOW" 361 150
    sleep "$wait"
    hover 2 5
    stays status_is "... lösbar ..." || return 0
  done
  return 1
}

start_wine_game
click_button Setzen
click_square 0 0
wait_status " Damen : 1"
hover 2 5
wait_status "... freies Feld ..."
xdotool key t
wait_status "... lösbar ..."
back_to_the_same_pixel || fail "back on the pixel it left, the mouse still reads '$(status)'"
wait_status "... freies Feld ..."

# The context menu opens under the resting mouse; Tipp by the keys.
hover 2 4
wait_status "... freies Feld ..."
xdotool click 3
probe wait-popup 20 || fail "no context menu after a right click"
mapfile -t keys < <(probe menu-keys Tipp)
xdotool key "${keys[@]}"
wait_status "... lösbar ..."
stays status_is "... lösbar ..." || fail "the menu closed over a resting mouse and the status became '$(status)'"
end_game
echo "the hover hint after the mouse left the board, not after a menu over a resting mouse"
