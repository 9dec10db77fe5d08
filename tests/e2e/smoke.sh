#!/usr/bin/env bash
# The real program opens its window with the board, and the markers parked.
. "$(dirname "$0")/lib.sh"

start_game "$1"
expect_colour 101 32 255,255,255 "light square Feld(0)"
expect_colour 134 32 192,192,192 "dark square Feld(1)"
expect_colour 34 100 255,128,0 "parked orange marker Dame(2)"
expect_colour 34 33 255,255,255 "parked white marker Dame(0)"
echo "smoke test passed"
