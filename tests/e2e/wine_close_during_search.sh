#!/usr/bin/env bash
# A request to close ends the game with status 0, in the middle of a search
# at "Langsam" too, and with the context menu open: nobody closes the menu
# first. The close box (WM_CLOSE), the window manager's or the taskbar's close
# (WM_DELETE_WINDOW through X, which wine turns into SC_CLOSE) and the end of
# the session (wineboot).
. "$(dirname "$0")/wine_lib.sh"

close_by() {  # HOW
  case "$1" in
    close-box) probe close ;;
    window-manager) "$XPROBE" close "$WINDOW" ;;
    session) "$WINE" wineboot --end-session ;;
  esac
}

# WHAT | search or - | menu or - | HOW
cases=(
  "the close box in a search|search|-|close-box"
  "the window manager's close in a search with the menu open|search|menu|window-manager"
  "the window manager's close with the menu open|-|menu|window-manager"
  "the end of the session in a search with the menu open|search|menu|session"
)
for case in "${cases[@]}"; do
  IFS='|' read -r what search menu how <<<"$case"
  echo "$what"
  if [ "$search" = search ]; then
    start_long_search
  else
    start_wine_game
  fi
  if [ "$menu" = menu ]; then
    xdotool mousemove --window "$WINDOW" 200 150 click 3
    probe wait-popup 20 || fail "$what: no context menu after a right click"
  fi
  close_by "$how"
  wait_game_exit
  echo "  the game ended, status 0"
done
