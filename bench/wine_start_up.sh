#!/usr/bin/env bash
# Start-up under wine: velmar.exe beside an empty window of its size
# (bench/win32/empty_window.cpp), both through wine and timed by
# bench/startup.py to their mapped window, first frame and peak memory
# (run inside tests/e2e/in_xvfb.sh):
#   WINEPREFIX=$PWD/build/windows/wine tests/e2e/in_xvfb.sh bench/wine_start_up.sh \
#     build/windows/src/velmar.exe build/windows/tests/win32/velmar_empty_window.exe [N]
. "$(dirname "$0")/../tests/e2e/wine_lib.sh" "$1" ""
"$(dirname "$0")/startup.py" "$WINE $2" "$WINE $GAME_EXE" ${3:+"$3"}
