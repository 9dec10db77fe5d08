#!/usr/bin/env bash
# The Suchverlauf's textbook pane in velmar.exe: "Eine Dame je Zeile" chosen
# in the Velmar pane shows it in the same window, N = 4 chosen there gives a
# run of 8 steps; "Lösung" at "Sofort" goes to the run's end; the step and
# Teilschritt buttons and the keys E, Umschalt+E, Punkt and Komma move it
# (and not the game); the tree moves it by its arrow keys and by a click on
# a node; the GIF that WIC writes is read back by WIC with a picture for each
# step planned, the board and the tree in it; the tree as SVG, the log as a
# Windows text file and the link on the clipboard. "Velmars Suche" brings the
# Velmar pane back, and the main window never moves.
# Wants a screen wide enough for both windows (VELMAR_SCREEN).
. "$(dirname "$0")/wine_lib.sh"
lesson() { probe lesson-text "$1"; }
wait_lesson() { probe lesson-wait-text "$1" "$2" 20 || fail "the textbook pane's $1: '$(lesson "$1")', expected '$2'"; }
windows_path() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
main_place() { probe history-place | sed -n 2p; }
# wait_file PATH: the game writes a file once its save dialog has closed.
wait_file() { eventually [ -s "$1" ] || fail "no file $1"; }

start_wine_game --tempo sofort
probe key V
eventually [ "$(probe history-state)" = open ] || fail "V did not open the Suchverlauf"
main_before=$(main_place)
status_before=$(status)

probe choose search "Eine Dame je Zeile"
eventually [ "$(probe lesson-shown)" = shown ] || fail "choosing 'Eine Dame je Zeile' did not show the textbook pane"
wait_lesson title "Eine Dame je Zeile, 8 × 8, die erste Lösung"
probe choose n 4
wait_lesson title "Eine Dame je Zeile, 4 × 4, die erste Lösung"
wait_lesson state "Schritt 0 von 8"
expect_probe "Stop before the run plays" disabled lesson-enabled stop
expect_probe "the calls at step 0" "" lesson-lines stack

probe press "Lösung"
wait_lesson state "Ende des Laufs: die erste Lösung nach 8 gesetzten Damen."
wait_lesson position "Ende des Laufs"
expect_probe "Lösung at the run's end" disabled lesson-enabled solve
expect_probe "the calls of the solution" "Setze(zeile = 1): spalte = 2, Dame gesetzt, probiert 1
Setze(zeile = 2): spalte = 4, Dame gesetzt, probiert 1, 2, 3
Setze(zeile = 3): spalte = 1, Dame gesetzt
Setze(zeile = 4): spalte = 3, Dame gesetzt, probiert 1, 2
Setze(zeile = 5): jede Zeile hält eine Dame" lesson-lines stack
probe lesson-rows counters | grep -qx $'Damen gesetzt\t8' || fail "the counters at the end: $(probe lesson-rows counters)"

# The buttons: a step back from the end is the last step; a Teilschritt back
# is the one before's last Teilschritt, with its line of the pseudocode lit.
for move in "Schritt zurück|Schritt 8" "Teilschritt zurück|Schritt 7, Teilschritt 12 von 12" \
  "Teilschritt vor|Schritt 8" "Schritt vor|Ende des Laufs" "Schritt zurück|Schritt 8"; do
  probe press "${move%|*}"
  wait_lesson position "${move#*|}"
done
probe press "Teilschritt zurück"
wait_lesson position "Schritt 7, Teilschritt 12 von 12"
expect_probe "the lit line" "    für jede Dame der Zeilen 1 bis zeile - 1, von der ersten an:" lesson-code
probe press "Ende des Laufs"
wait_lesson position "Ende des Laufs"

# The keys, with the keyboard on a button of the pane: they move the run, not the game.
probe lesson-click stepBack
wait_lesson position "Schritt 8"
for move in "Shift+E|Schritt 7" "Comma|Schritt 6, Teilschritt 5 von 5" "Period|Schritt 7" "E|Schritt 8"; do
  probe history-key "${move%|*}"
  wait_lesson position "${move#*|}"
done
[ "$(status)" = "$status_before" ] || fail "a key of the textbook pane reached the game: status '$(status)'"

# The tree by its keys, reached by Tab, and by a click on its root.
probe tree-key Up
wait_lesson position "Schritt 7"
wait_lesson tree "Knoten 7: Zeile 3, Spalte 1; Pfad: Spalten 2, 4, 1"
probe tree-key Down
wait_lesson position "Schritt 8"
read -r tree_width _ < <(probe tree-client)
probe tree-click $((tree_width / 2)) 8
wait_lesson position "Schritt 0"
wait_lesson tree "Knoten 0: leeres Brett"

# The GIF: a picture a step as planned; at (60, 20), in row 1, column 2, the
# dark square first and the queen of the solution last; with the tree, its
# root at the top of the tree's own 320 pixels beside the board, lit orange
# as the path in every picture.
pictures=$(probe gif-plan zeilen 4 erste)
gif="$WORK/run.gif"
probe lesson-save saveGif "Als &GIF speichern" "$(windows_path "$gif")" >/dev/null
wait_file "$gif"
expect_probe "the GIF read back by WIC" "frames $pictures
192,192,192
255,255,255" gif-read "$(windows_path "$gif")" 60 20
probe lesson-click gifTree
gif_tree="$WORK/tree.gif"
probe lesson-save saveGif "Als &GIF speichern" "$(windows_path "$gif_tree")" >/dev/null
wait_file "$gif_tree"
expect_probe "the GIF with the tree read back by WIC" "frames $pictures
255,160,0
255,160,0" gif-read "$(windows_path "$gif_tree")" $((161 + 8 + 160)) 9

# The tree as drawn, the log with its byte order mark and Windows line ends, the link.
svg="$WORK/tree.svg"
expect_probe "the tree picture's proposed name" "velmar-baum-zeilen-4-erste.svg" \
  lesson-save saveTree "Baum als Bil&d speichern" "$(windows_path "$svg")"
wait_file "$svg"
head -c 5 "$svg" | grep -q '^<?xml' && grep -q '<svg ' "$svg" && grep -q 'fill="#FFA000"' "$svg" ||
  fail "the tree's SVG: $(head -c 300 "$svg")"
log="$WORK/log.txt"
expect_probe "the log's proposed name" "velmar-zeilen-4-erste.txt" lesson-save saveLog "Protokoll speichern" "$(windows_path "$log")"
wait_file "$log"
[ "$(head -c 3 "$log" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the log has no byte order mark"
grep -q $'^Eine Dame je Zeile, 4 × 4, die erste Lösung\r$' "$log" || fail "the log's header: $(head -3 "$log")"
probe lesson-click copyLink
wait_lesson notice "Der Link zu diesem Stand ist in der Zwischenablage."
expect_probe "the link on the clipboard" "velmar --suche zeilen --n 4 --schritt 0" clipboard

probe choose search "Velmars Suche"
eventually [ "$(probe lesson-shown)" = hidden ] || fail "'Velmars Suche' left the textbook pane"
probe history-wait-text state 'Noch kein Suchlauf seit dem Start oder "Neu".' 20 || fail "the Velmar pane's state: $(probe history-text state)"
[ "$(main_place)" = "$main_before" ] || fail "the main window moved from $main_before to $(main_place)"
end_game
echo "the textbook pane shows the run, steps it, walks its tree and writes its GIF, SVG and log"
