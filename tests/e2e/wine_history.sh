#!/usr/bin/env bash
# The Suchverlauf of velmar.exe: V opens it beside the game without taking the
# keys from it; single steps of a search show in its counters, its pseudocode
# and its reason; "Schritt zurück" and "Gehe zu" move the run; the log goes to
# the clipboard and into a file, the game's picture into a PNG; Escape and the
# close box close it. Wants a screen wide enough for both windows (VELMAR_SCREEN).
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
wait_history notice "Diesen Schritt hat der Lauf nicht: er beginnt mit Schritt 1 und endet vorher."
expect_probe "state after a step the run does not have" "Angehalten nach Schritt 3." history-text state
shot "$WORK/stepped.png"

probe history-click copy
log=$(probe clipboard)
[ "$(head -n 1 <<<"$log")" = "$(printf 'Schritt\tAktion\tDame\tFeld\tGrund')" ] || fail "the copied log begins '$(head -n 1 <<<"$log")'"
[ "$(grep -c $'^[123]\tRückschritt' <<<"$log")" = 3 ] || fail "the copied log has not the three steps: $log"
probe history-save-log "$(windows_path "$WORK/suchverlauf.txt")"
eventually test -s "$WORK/suchverlauf.txt" || fail "Protokoll speichern wrote no file"
[ "$(cat "$WORK/suchverlauf.txt")" = "$log" ] || fail "the saved log differs from the copied one: $(cat "$WORK/suchverlauf.txt")"
file "$WORK/suchverlauf.txt" | grep -q 'UTF-8' || fail "the saved log is not UTF-8: $(file "$WORK/suchverlauf.txt")"
probe history-save-picture "$(windows_path "$WORK/velmar.png")"
eventually test -s "$WORK/velmar.png" || fail "Bild des Spiels speichern wrote no file"
[ "$(identify -format '%m %wx%h' "$WORK/velmar.png")" = "PNG 458x314" ] ||
  fail "the picture is $(identify -format '%m %wx%h' "$WORK/velmar.png" 2>&1)"
# The picture is the game's window: queen 1's fill where marker 1 stands on (1,3).
game_shot=$WORK/game.png
shot "$game_shot"
[ "$(pixel "$WORK/velmar.png" "$(square_x 3)" "$(square_y 1)")" = "$(pixel "$game_shot" "$(square_x 3)" "$(square_y 1)")" ] ||
  fail "the saved picture is not the game's window"

# The keyboard: Return in the step field goes to the step, Escape closes the window.
window_key() { xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Suchverlauf$' | head -n 1)" key "$@"; }
probe history-click step
probe history-set-step 1
window_key Return
wait_history state "Angehalten nach Schritt 1."
window_key Escape
eventually history_is closed || fail "Escape did not close the Suchverlauf"
probe key V
eventually history_is open || fail "V did not open the Suchverlauf again"
expect_probe "state as it was" "Angehalten nach Schritt 1." history-text state
probe history-close-box
eventually history_is closed || fail "the close box did not close the Suchverlauf"
end_game
echo "the Suchverlauf opens beside the game, steps the run back and forth and gives its log and picture"
