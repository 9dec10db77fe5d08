#!/usr/bin/env bash
# The Suchverlauf of velmar.exe: V opens it beside the game without taking the
# keys from it; single steps of a search show in its counters, its pseudocode
# and its reason; "Schritt zurück" and "Gehe zu" move the run; the log goes to
# the clipboard and into a Windows text file, the game's picture into a PNG.
# With the keyboard in it, the main window's keys work (Escape is Stop), Tab
# and the underlined letters reach its controls; V and the close box close it.
# Wants a screen wide enough for both windows (VELMAR_SCREEN).
. "$(dirname "$0")/wine_lib.sh"
history() { probe history-text "$1"; }
history_is() { [ "$(probe history-state)" = "$1" ]; }
steps_run() { probe history-counters | awk -F '\t' '$1 == "Rückschritte" { print $2 }'; }
wait_history() { probe history-wait-text "$1" "$2" 20 || fail "Suchverlauf's $1: '$(history "$1")', expected '$2'"; }
windows_path() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

start_wine_game --tempo langsam
[ "$(probe history-state)" = closed ] || fail "the Suchverlauf is open before V"
probe key V
eventually history_is open || fail "V did not open the Suchverlauf"
expect_probe "the window with the activation after V" "Velmar - Problem" foreground
read -r h_left _ _ _ < <(probe history-place | sed -n 1p)
read -r _ _ m_right _ < <(probe history-place | sed -n 2p)
[ "$h_left" -ge "$m_right" ] || fail "the Suchverlauf ($h_left) lies over the main window (right edge $m_right)"
expect_probe "state before a run" 'Noch kein Suchlauf seit dem Start oder "Neu".' history-text state
shot "$WORK/opened.png"

place_by_hand 5,2 1,3
wait_history tried ""
# The refused square is explained: (5,5) lies in the row of the queen on (5,2).
probe click-square 5 5
wait_history why "Zeile 6, Spalte 6 ist besetzt: Dame 1 greift das Feld über die Zeile an."

for step in 1 2 3; do
  probe key E
  wait_history state "Angehalten nach Schritt $step."
done
[ "$(steps_run)" = 3 ] || fail "Rückschritte in the run after three single steps: $(probe history-counters)"
expect_probe "the highlighted pseudocode" \
  "  nach jeder Ebene des Rückschritts Ereignisse verarbeiten; nach \"Stop\" aufhören" history-code
why=$(history why)
[[ "$why" == *" wartet auf Zeile "*", weiter ab Zeile "* ]] || fail "the reason of a step: '$why'"
[ "$(probe history-stack | sed -n 1p)" = "Dame 1: Zeile 6, Spalte 3, Anker: die Suche rückt sie nie, von Hand gesetzt" ] ||
  fail "the stack's first line: $(probe history-stack)"
at_three=$(markers)

probe history-click stepBack
wait_history state "Angehalten nach Schritt 2."
[ "$(steps_run)" = 2 ] || fail "Rückschritte after Schritt zurück: $(probe history-counters)"
probe history-set-step 3
probe history-click goTo
wait_history state "Angehalten nach Schritt 3."
wait_markers "$at_three" 20
probe history-set-step 4000000
probe history-click goTo
wait_history notice "Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 0 und endet vorher."
expect_probe "state after a step the run does not have" "Angehalten nach Schritt 3." history-text state
shot "$WORK/stepped.png"

probe history-click copy
log=$(probe clipboard)
# After the header of Velmar, its version, the start and the tempo.
grep -qx $'Schritt\tAktion\tDame\tFeld\tGrund' <<<"$log" || fail "the copied log has no table of steps: $log"
[ "$(grep -c $'^[123]\tRückschritt' <<<"$log")" = 3 ] || fail "the copied log has not the three steps: $log"
probe history-save-log "$(windows_path "$WORK/suchverlauf.txt")"
eventually test -s "$WORK/suchverlauf.txt" || fail "Protokoll speichern wrote no file"
# A Windows text file, as a spreadsheet reads "Rückschritt": the UTF-8 byte order mark, every line ended by CR LF.
saved=$WORK/suchverlauf.txt
[ "$(head -c 3 "$saved" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the saved log begins without the byte order mark"
[ "$(tr -cd '\n' <"$saved" | wc -c)" = "$(grep -c $'\r$' "$saved")" ] || fail "a line of the saved log ends without CR LF"
[ "$(tail -c +4 "$saved" | tr -d '\r')" = "$log" ] || fail "the saved log differs from the copied one: $(cat "$saved")"
file "$saved" | grep -q 'UTF-8' || fail "the saved log is not UTF-8: $(file "$saved")"
probe history-save-picture "$(windows_path "$WORK/velmar.png")"
eventually test -s "$WORK/velmar.png" || fail "Bild des Spiels speichern wrote no file"
[ "$(identify -format '%m %wx%h' "$WORK/velmar.png")" = "PNG 458x314" ] ||
  fail "the picture is $(identify -format '%m %wx%h' "$WORK/velmar.png" 2>&1)"
# The picture is the game's window: queen 1's fill where marker 1 stands on (1,3).
game_shot=$WORK/game.png
shot "$game_shot"
[ "$(pixel "$WORK/velmar.png" "$(square_x 3)" "$(square_y 1)")" = "$(pixel "$game_shot" "$(square_x 3)" "$(square_y 1)")" ] ||
  fail "the saved picture is not the game's window"

# The keyboard: Return in the step field goes to the step.
window_key() { xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Suchverlauf$' | head -n 1)" key "$@"; }
probe history-click step
probe history-set-step 1
window_key Return
wait_history state "Angehalten nach Schritt 1."
# The main window's keys work here as there: E is a single step.
probe history-key E
wait_history state "Angehalten nach Schritt 2."
expect_probe "the window with the activation after E in the Suchverlauf" "Suchverlauf" foreground
# Tab goes through every control once, the notice hidden; the step field had the keyboard.
tabs=""
for _ in $(seq 1 12); do
  probe history-key Tab
  tabs+=" $(probe history-focus)"
done
[ "$tabs" = " goTo counters stack code why tried copy saveLog savePicture state stepBack step" ] ||
  fail "Tab went through the Suchverlauf as$tabs"
# A label's letter takes the keyboard to its control, a button's clicks it.
for letter_control in S:step H:counters D:stack C:code W:why; do
  probe history-key "Alt+${letter_control%:*}"
  [ "$(probe history-focus)" = "${letter_control#*:}" ] ||
    fail "Alt+${letter_control%:*} took the keyboard to $(probe history-focus), not ${letter_control#*:}"
done
probe history-key Alt+Z
wait_history state "Angehalten nach Schritt 1."
probe history-set-step 2
probe history-key Alt+G
wait_history state "Angehalten nach Schritt 2."
probe history-key E
wait_history state "Angehalten nach Schritt 3."
probe history-key Alt+K
[ "$(probe history-focus)" = copy ] || fail "Alt+K went to $(probe history-focus), not to Protokoll kopieren"
probe clipboard | grep -qx $'Schritt\tAktion\tDame\tFeld\tGrund' || fail "Alt+K copied no log"

# Escape is Stop here too: it stops a running search, and the Suchverlauf stays.
press cmdStart
wait_status "... Ich denke ..." 20
probe history-key Escape
wait_status "... Unterbrechung ..." 20
stays history_is open || fail "Escape closed the Suchverlauf"
probe history-key Escape
stays history_is open || fail "Escape without a search closed the Suchverlauf"
# V closes it where it has the keyboard, and gives the keyboard back to the game.
probe history-key V
eventually history_is closed || fail "V in the Suchverlauf did not close it"
expect_probe "the window with the activation after V in the Suchverlauf" "Velmar - Problem" foreground
probe key V
eventually history_is open || fail "V did not open the Suchverlauf again"
state=$(history state)
[[ "$state" == "Angehalten nach Schritt "*"." ]] || fail "state after reopening: '$state'"
# Its context menu is the main window's, whose "Suchverlauf" closes it.
probe history-menu Suchverlauf
eventually history_is closed || fail "the context menu's Suchverlauf did not close the Suchverlauf"
probe key V
eventually history_is open || fail "V did not open the Suchverlauf once more"
probe history-close-box
eventually history_is closed || fail "the close box did not close the Suchverlauf"
end_game
echo "the Suchverlauf opens beside the game, takes the game's keys, steps the run back and forth and gives its log and picture"
