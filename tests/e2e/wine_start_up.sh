#!/usr/bin/env bash
# velmar.exe's window as it starts under wine: its size, the checkerboard,
# the eight markers beside the board, the captions, Stop disabled, Check
# hidden, an empty status line and the squares' spoken names.
. "$(dirname "$0")/wine_lib.sh"

start_wine_game
expect_probe "client area at 96 dpi: 6870 x 4710 twips" 458x314 client-size
expect_probe "markers" "- - - - - - - -" markers
for control in cmdInfo:Info cmdClear:Neu cmdSetzen:Setzen cmdStart:Lösung cmdStop:Stop cmdExit:Ende \
               chkColor:"Besetzte Felder anzeigen"; do
  expect_probe "caption of ${control%%:*}" "${control#*:}" text "${control%%:*}"
done
for control in cmdInfo cmdClear cmdSetzen cmdStart cmdExit; do
  expect_probe "$control" "enabled visible" state "$control"
done
expect_probe "Stop" "disabled visible" state cmdStop
expect_probe "Check" "enabled hidden" state cmdCheck
expect_probe "status line" "" status
expect_probe "check box" 0 checked
names=$(probe squares)
[ "$(sed -n 1p <<<"$names")" = "Zeile 1, Spalte 1: frei" ] || fail "Feld(0) is named '$(sed -n 1p <<<"$names")'"
[ "$(sed -n 64p <<<"$names")" = "Zeile 8, Spalte 8: frei" ] || fail "Feld(63) is named '$(sed -n 64p <<<"$names")'"
[ "$(grep -c ': frei$' <<<"$names")" = 64 ] || fail "not every square is free: $names"

shot "$WORK/start.png"
[ "$(identify -format %wx%h "$WORK/start.png")" = 458x314 ] || fail "the X window is $(identify -format %wx%h "$WORK/start.png")"
for square in 0,0 0,1 3,4 7,6 7,7; do
  row=${square%,*} column=${square#*,}
  if [ $(((row + column) % 2)) = 0 ]; then colour=255,255,255; else colour=192,192,192; fi
  expect_pixel "$WORK/start.png" "$(square_x "$column")" "$(square_y "$row")" "$colour" "Feld($((row * 8 + column)))"
done
# The parked markers' fills, marker 1 to 7 down the left edge (marker 0 is white on white).
fills=(255,255,255 255,255,0 255,128,0 255,0,0 0,255,0 0,255,255 0,0,192 0,0,0)
for i in 1 2 3 4 5 6 7; do
  expect_pixel "$WORK/start.png" 34 $(((150 + 225 + 500 * i + 120) / 15)) "${fills[$i]}" "parked marker $i"
done
end_game
echo "start-up window as described"
