#!/usr/bin/env bash
# Every text the status line can show fits its label on one uncut line at
# 100, 125, 150 and 200 % (96, 120, 144 and 192 dpi, which wine reads from
# HKCU\Control Panel\Desktop\LogPixels at a program's start). The probe writes
# each text into the label as the game does (WM_SETTEXT); the label's pixels
# must then show one line: its rows of text in one run, clear of the label's bottom
# edge and of its sides. A text that wraps shows a second line, which either
# a blank row parts from the first or the label cuts off below: its rows
# reach the bottom edge. A text that runs past the label without wrapping
# reaches its sides. The texts are the list's and their English, as the
# game's catalogue gives it.
. "$(dirname "$0")/wine_lib.sh"

mapfile -t texts <"$(dirname "$0")/../support/status_texts.txt"

keep_dpi

# lines [OTHER_THAN]: the label's lines of text, once they differ from OTHER_THAN.
lines() { "$XPROBE" text-lines "$WINDOW" "${place[@]}" "$@"; }

# one_line LINES: one run of rows, clear of the bottom edge and of the sides.
one_line() {
  local rows columns
  read -r rows columns _ <<<"$1"
  [ "$1" != - ] && [[ "$rows" != *,* ]] &&
    [ "${rows#*-}" -lt $((place[3] - 1)) ] && [ "${columns%-*}" -gt 0 ] && [ "${columns#*-}" -lt $((place[2] - 1)) ]
}

for dpi in 96 120 144 192; do
  set_dpi "$dpi"
  start_wine_game
  read -r -a place <<<"$(probe client-place lblStatus)"
  if [ "$dpi" = 96 ]; then
    mapfile -t english < <(VELMAR_LANGUAGE=en probe translate "${texts[@]}")
    mapfile -t texts < <(printf '%s\n' "${texts[@]}" "${english[@]}" | awk '!seen[$0]++')
  fi
  seen=$(lines)
  for text in "${texts[@]}"; do
    probe set-text lblStatus "$text"
    seen=$(lines "$seen") || fail "at $dpi dpi the status line did not show '$text': $seen"
    one_line "$seen" ||
      fail "at $dpi dpi '$text' shows rows and columns $seen in the label's ${place[2]}x${place[3]} pixels"
  done
  shot "$WORK/status_$dpi.png"
  end_game
  echo "$dpi dpi: each of the ${#texts[@]} status texts on one uncut line"
done
