#!/usr/bin/env bash
# velmar.exe started by a link to a moment: --damen 11,25 --schritt 284 stops
# the run after step 284 with the Suchverlauf open, which the game does not
# keep; queens that attack each other, and a step that cannot be read, are
# said where the program was started from, the first in the Suchverlauf too,
# and the game starts with an empty board.
. "$(dirname "$0")/wine_lib.sh"
history_is() { [ "$(probe history-state)" = "$1" ]; }
said() { grep -qF -- "$1" "$WORK/game.log"; }
stored() { "$WINE" reg query "$SETTINGS_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'; }

start_wine_game --damen 11,25 --schritt 284
eventually history_is open || fail "the link did not open the Suchverlauf"
probe history-wait-text state "Angehalten nach Schritt 284." 60 >/dev/null ||
  fail "the Suchverlauf shows '$(probe history-text state)'"
wait_status "... Unterbrechung ..."
probe menu Tempo/Langsam
[ "$(stored tempo)" = langsam ] || fail "the tempo chosen is kept as '$(stored tempo)'"
[ "$(stored suchverlauf)" = 0 ] || fail "the link's Suchverlauf is kept as '$(stored suchverlauf)'"
end_game

forget_settings
start_wine_game --damen 11,22 --schritt 3 --keine-einstellungen
message="Dame 2 auf Zeile 2, Spalte 2: das Feld ist besetzt."
eventually said "velmar: $message" || fail "the game did not say why: '$(cat "$WORK/game.log")'"
probe history-wait-text notice "$message" 60 >/dev/null || fail "the Suchverlauf's notice is '$(probe history-text notice)'"
expect_probe "the board" "- - - - - - - -" markers
end_game

start_wine_game --damen 11,25 --schritt viele --keine-einstellungen
eventually said 'velmar: "viele" ist kein Schritt' || fail "the game did not name the step: '$(cat "$WORK/game.log")'"
expect_probe "the board" "- - - - - - - -" markers
history_is closed || fail "a link that cannot be read opened the Suchverlauf"
end_game
echo "a link to a moment opens it, or says why not"
