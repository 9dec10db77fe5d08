#!/usr/bin/env bash
# The Suchverlauf of velmar.exe: V opens it beside the game without taking the
# keys from it; single steps of a search show in its counters, its pseudocode
# and its reason; "Schritt zurück" and "Gehe zu" move the run; the log goes to
# the clipboard and into a Windows text file, the game's picture into a PNG.
# With the keyboard in it, the main window's keys work (Escape is Stop), Tab
# and the underlined letters reach its controls; V and the close box close it.
# Teilschritt vor and zurück walk a step in the Suchverlauf alone, Schritt vor
# and Ende des Laufs go forward, the slider spans the run; the log carries
# the tempo and, if asked, the Teilschritte; the picture shows both windows.
# Wants a screen wide enough for both windows (VELMAR_SCREEN).
. "$(dirname "$0")/wine_lib.sh"
history() { probe history-text "$1"; }
history_is() { [ "$(probe history-state)" = "$1" ]; }
steps_run() { probe history-counters | awk -F '\t' '$1 == "Rückschritte" { print $2 }'; }
wait_history() { probe history-wait-text "$1" "$2" 20 || fail "Suchverlauf's $1: '$(history "$1")', expected '$2'"; }
position_like() { [[ "$(history position)" == $1 ]]; }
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

probe key E
wait_history state "Angehalten nach Schritt 1."
wait_history position "Schritt 1"
# Punkt walks into the step, Komma back out of it, with the keyboard in
# either window; the board stays where the step left it.
at_one=$(markers)
probe key Period
eventually position_like "Schritt 1, Teilschritt 1 von [1-9]*" || fail "the position after Punkt: '$(history position)'"
sub_steps=$(history position | sed 's/.* von //')
probe history-key Period
wait_history position "Schritt 1, Teilschritt 2 von $sub_steps"
[ "$(markers)" = "$at_one" ] || fail "Teilschritt vor moved the markers from $at_one to $(markers)"
expect_probe "the state within a step" "Angehalten nach Schritt 1." history-text state
probe history-key Comma
wait_history position "Schritt 1, Teilschritt 1 von $sub_steps"
probe key Comma
wait_history position "Schritt 1"
# Komma at the step goes to the last Teilschritt of the step before, which is step 0's.
probe history-click subStepBack
eventually position_like "Schritt 0, Teilschritt [1-9]* von [1-9]*" || fail "Teilschritt zurück from step 1: '$(history position)'"
probe history-click subStepForward
wait_history position "Schritt 1"
[ "$(markers)" = "$at_one" ] || fail "Teilschritt vor into step 1 left the markers at $(markers), not $at_one"
probe history-click stepForward
wait_history state "Angehalten nach Schritt 2."
probe key E
wait_history state "Angehalten nach Schritt 3."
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
wait_history notice "Das Protokoll ist in der Zwischenablage."
log=$(probe clipboard)
grep -qx $'Schritt\tAktion\tDame\tFeld\tGrund' <<<"$log" || fail "the copied log has no headings: $log"
grep -qx 'Tempo: Langsam' <<<"$log" || fail "the copied log has not the tempo: $log"
[ "$(grep -c $'^[123]\tRückschritt' <<<"$log")" = 3 ] || fail "the copied log has not the three steps: $log"
! grep -q $'\tTeilschritt\t' <<<"$log" || fail "the copied log has Teilschritte unasked"
probe history-save-log "$(windows_path "$WORK/suchverlauf.txt")"
eventually test -s "$WORK/suchverlauf.txt" || fail "Protokoll speichern wrote no file"
# A Windows text file, as a spreadsheet reads "Rückschritt": the UTF-8 byte order mark, every line ended by CR LF.
saved=$WORK/suchverlauf.txt
[ "$(head -c 3 "$saved" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the saved log begins without the byte order mark"
[ "$(tr -cd '\n' <"$saved" | wc -c)" = "$(grep -c $'\r$' "$saved")" ] || fail "a line of the saved log ends without CR LF"
[ "$(tail -c +4 "$saved" | tr -d '\r')" = "$log" ] || fail "the saved log differs from the copied one: $(cat "$saved")"
file "$saved" | grep -q 'UTF-8' || fail "the saved log is not UTF-8: $(file "$saved")"
proposed=$(probe history-save-picture "$(windows_path "$WORK/velmar.png")")
[ "$proposed" = velmar-schritt-3.png ] || fail "the picture's proposed name: '$proposed'"
eventually test -s "$WORK/velmar.png" || fail "Bild beider Fenster speichern wrote no file"
# Both windows side by side, the game's on the left: queen 1's fill where
# marker 1 stands on (1,3), and the Suchverlauf's pixels right of the game's.
history_window=$(xdotool search --onlyvisible --name '^Suchverlauf$' | sed -n 1p)
read -r history_width history_height < <(xwininfo -id "$history_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$(identify -format '%m %wx%h' "$WORK/velmar.png")" = "PNG $((458 + history_width))x$((history_height > 314 ? history_height : 314))" ] ||
  fail "the picture is $(identify -format '%m %wx%h' "$WORK/velmar.png" 2>&1), the Suchverlauf ${history_width}x$history_height"
game_shot=$WORK/game.png
shot "$game_shot"
[ "$(pixel "$WORK/velmar.png" "$(square_x 3)" "$(square_y 1)")" = "$(pixel "$game_shot" "$(square_x 3)" "$(square_y 1)")" ] ||
  fail "the saved picture does not show the game's window"
read -r _ b_left b_top b_right b_bottom < <(probe history-places | grep '^board ')
board_size=$((b_right - b_left))x$((b_bottom - b_top))
import -window "$history_window" -depth 8 -crop "$board_size+$b_left+$b_top" +repage "$WORK/board.png"
convert "$WORK/velmar.png" -crop "$board_size+$((458 + b_left))+$b_top" +repage "$WORK/board_part.png"
[ "$(compare -metric AE "$WORK/board.png" "$WORK/board_part.png" null: 2>&1)" = 0 ] ||
  fail "the saved picture does not show the Suchverlauf's small board right of the game"

# With its Teilschritte, the log has a line for each of them.
probe history-click logSubSteps
[ "$(probe history-checked logSubSteps)" = checked ] || fail "the check box Protokoll mit Teilschritten did not take the click"
log_has_sub_steps() { grep -q $'^1\tTeilschritt\t' <<<"$(probe clipboard)"; }
probe history-click copy
eventually log_has_sub_steps || fail "the log with Teilschritte: $(probe clipboard | sed -n 1,20p)"
probe history-click logSubSteps

# The slider spans the run, its end one place past the last step; Ende des
# Laufs goes there, and the game shows the solution.
read -r lowest highest place < <(probe history-slider)
[ "$lowest" = 0 ] && [ "$place" = 3 ] && [ "$highest" -gt 3 ] || fail "the slider at step 3: $(probe history-slider)"
probe history-click runEnd
wait_status "... Velmar !! ..." 20
wait_history position "Ende des Laufs"
wait_history step "Ende"
state=$(history state)
[[ "$state" == "Ende des Laufs: gelöst nach "*" Rückschritten." ]] || fail "the state at the run's end: '$state'"
[ "$(probe history-slider)" = "0 $highest $highest" ] || fail "the slider at the run's end: $(probe history-slider)"
solved_after=$(sed 's/[^0-9]//g' <<<"$state")
probe history-click stepBack
wait_history state "Angehalten nach Schritt $((solved_after - 1))."
probe history-set-step 3
probe history-click goTo
wait_history state "Angehalten nach Schritt 3."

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
for _ in $(seq 1 21); do
  probe history-key Tab
  tabs+=" $(probe history-focus)"
done
[ "$tabs" = " goTo counters position slider stepBack stepForward subStepBack subStepForward runEnd search stack code why tried recent copy saveLog logSubSteps savePicture state step" ] ||
  fail "Tab went through the Suchverlauf as$tabs"
# The slider's keys move the run: Home to step 0, End to its end.
probe history-key Tab Tab Tab Tab
[ "$(probe history-focus)" = slider ] || fail "Tab went to $(probe history-focus), not to the slider"
probe history-key Home
wait_history state "Vor dem ersten Schritt: \"Lösung\" beginnt den Lauf."
probe history-key End
wait_history position "Ende des Laufs"
probe history-set-step 2
probe history-click goTo
wait_history state "Angehalten nach Schritt 2."
# A label's letter takes the keyboard to its control, a button's clicks it.
for letter_control in S:step H:counters D:stack C:code W:why L:recent; do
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
wait_history notice "Das Protokoll ist in der Zwischenablage."
grep -qx $'Schritt\tAktion\tDame\tFeld\tGrund' <<<"$(probe clipboard)" || fail "Alt+K copied no log"
# The notice stays until the next input.
probe history-key Alt+T
eventually position_like "Schritt 3, Teilschritt 1 von [1-9]*" || fail "the position after Alt+T: '$(history position)'"
[ "$(history notice)" = "" ] || fail "the notice after the next input: '$(history notice)'"
probe history-key Alt+I
wait_history position "Schritt 3"
probe history-key Alt+V
wait_history state "Angehalten nach Schritt 4."
probe history-key Alt+M
[ "$(probe history-checked logSubSteps)" = checked ] || fail "Alt+M did not check Protokoll mit Teilschritten"
probe history-key Alt+E
wait_history position "Ende des Laufs"
probe history-key Alt+Z
eventually position_like "Schritt [1-9]*" || fail "Alt+Z from the run's end: '$(history position)'"
probe history-set-step 3
probe history-key Alt+G
wait_history state "Angehalten nach Schritt 3."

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
