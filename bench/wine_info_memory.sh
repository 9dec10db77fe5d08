#!/usr/bin/env bash
# velmar.exe's resident memory under wine while the info dialog is shown and
# closed 1,000 times, after each hundred (run inside tests/e2e/in_xvfb.sh).
# About 35 minutes: with no window manager, wine waits 2 s for each hidden
# dialog to be withdrawn before the next one opens.
#   WINEPREFIX=$PWD/build/windows/wine tests/e2e/in_xvfb.sh bench/wine_info_memory.sh \
#     build/windows/src/velmar.exe build/windows/tests/win32/velmar_probe.exe
. "$(dirname "$0")/../tests/e2e/wine_lib.sh"

start_wine_game
probe info-cycle 10 || fail "the info dialog did not open and close"
first=$(probe memory)
echo "after 10 showings: $((first / 1024)) kB"
for hundred in $(seq 1 10); do
  probe info-cycle 100 || fail "the info dialog did not open and close"
  echo "after $((10 + hundred * 100)) showings: $(($(probe memory) / 1024)) kB"
done
last=$(probe memory)
echo "growth over 1,000 showings: $(((last - first) / 1024)) kB (flat: within 1024 kB)"
end_game
