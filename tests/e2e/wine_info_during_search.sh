#!/usr/bin/env bash
# "Info" in the middle of a search at "Langsam": the search waits while the
# dialog is open and goes on after OK.
. "$(dirname "$0")/wine_lib.sh"

start_long_search
sleep 1
label=$(probe info-open) || fail "$label"
[ -n "$label" ] || fail "the dialog's Label1 is empty"
sleep 0.5   # what the search did before it met the dialog
waiting=$(markers)
sleep 2
[ "$(markers)" = "$waiting" ] || fail "the markers moved behind the dialog: '$waiting', then '$(markers)'"
expect_probe "status behind the dialog" "... Ich denke ..." status
probe info-close || fail "OK did not close the dialog"
for _ in $(seq 1 100); do
  [ "$(markers)" != "$waiting" ] && break
  sleep 0.2
done
[ "$(markers)" != "$waiting" ] || fail "the search did not go on after OK: '$(markers)'"
expect_probe "status after OK" "... Ich denke ..." status
press Stop
wait_status "... Unterbrechung ..." 20
end_game
echo "the search waited behind the info dialog and went on"
