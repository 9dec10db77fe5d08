#!/usr/bin/env bash
# Keys through X act in the window that has the focus. In the main window
# Return on the focused "Lösung" starts the search, as Space does, and Escape
# is Stop. In the info dialog F1, + and - do nothing (no help, the tempo as it
# was) and neither does Escape; Enter is OK. In the help Escape closes it.
. "$(dirname "$0")/wine_lib.sh"
ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')

# window_key TITLE KEY...: keys typed into the top-level window of that title.
window_key() {
  local target
  target=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1 || true)
  [ -n "$target" ] || fail "no window '$1' to type into"
  xdotool windowfocus --sync "$target" key "${@:2}"
}
info_is() { [ "$(probe info-state)" = "$1" ]; }
help_is() { [ "$(probe help-state)" = "$1" ]; }
menus_open() { [ "$(probe menu-places | wc -l)" -ge "$1" ]; }
no_menu() { [ -z "$(probe menu-places)" ]; }

# tempo_mark: the checked item of the context menu's Tempo submenu, as a
# fingerprint of the submenu's left column, where its radio mark is drawn.
tempo_mark() {
  xdotool mousemove --window "$WINDOW" 200 150 click 3
  eventually menus_open 1 || fail "no context menu after a right click"
  xdotool mousemove_relative 20 8   # onto "Tempo", the menu's first item, which opens its submenu
  eventually menus_open 2 || fail "the Tempo submenu did not open"
  local left top width height
  read -r left top width height < <(probe menu-places | head -n 1)
  "$XPROBE" captions "$ROOT" $((left + 3)) $((top + 3)) 13 $((height - 6))
  xdotool key Escape Escape
  eventually no_menu || fail "the context menu stayed open"
}

start_wine_game --tempo langsam
langsam=$(tempo_mark)
[ "$langsam" != - ] || fail "the Tempo submenu shows no mark"

probe info-open >/dev/null || fail "the info dialog did not open"
window_key "Info über Velmar - Problem" F1 plus minus KP_Add KP_Subtract Escape
stays info_is open || fail "the info dialog closed on Escape, F1, + or -"
help_is closed || fail "F1 in the info dialog opened the help"
window_key "Info über Velmar - Problem" Return
eventually info_is closed || fail "Enter did not close the info dialog"
[ "$(tempo_mark)" = "$langsam" ] || fail "+ or - in the info dialog changed the tempo"
key plus   # in the main window: the mark can tell a change
[ "$(tempo_mark)" != "$langsam" ] || fail "+ in the main window left the mark on Langsam"
key minus
[ "$(tempo_mark)" = "$langsam" ] || fail "- in the main window did not bring the mark back to Langsam"

key F1
eventually help_is open || fail "F1 in the main window did not open the help"
window_key "Hilfe zu Velmar" Escape
eventually help_is closed || fail "Escape did not close the help"
# The player is back in the main window: with the activation left on the
# hidden help, the next click on a square was lost.
expect_probe "the window with the activation after the help" "Velmar - Problem" foreground

for start_key in Return space; do
  press cmdClear
  place_by_hand 5,2 1,3   # "Setzen" takes the focus
  key shift+Tab shift+Tab   # from "Setzen" back over "Ende" to "Lösung"
  key "$start_key"
  wait_status "... Ich denke ..." 20
  key Escape
  wait_status "... Unterbrechung ..." 20
  echo "$start_key on Lösung started the search, Escape stopped it"
done
end_game
echo "keys in the main window, the info dialog and the help"
