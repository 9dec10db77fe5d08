#!/usr/bin/env bash
# What velmar.exe keeps in HKCU\Software\Velmar: the tempo, an open
# Suchverlauf and the language come back at the next start; --tempo wins over
# the kept tempo, --sprache over the kept language for that start only; a
# language chosen in the menu relabels the windows at once, the board kept;
# a damaged value gives the default; --keine-einstellungen and the portable
# program (velmar.portable beside velmar.exe) read and write nothing. Only the
# portable zip carries that file, the installer does not.
. "$(dirname "$0")/wine_lib.sh"
: "${VELMAR_BUILD_DIR:?the build folder whose packages to look into}"
stored() { "$WINE" reg query "$SETTINGS_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $2 ":" $3 }'; }
nothing_stored() { ! "$WINE" reg query "$SETTINGS_KEY" >/dev/null 2>&1; }
tempo_shown() { probe tooltip cmdStart | sed -n 's/^Tempo der Suche: \([^.]*\)\..*/\1/p'; }
history_is() { [ "$(probe history-state)" = "$1" ]; }
expect_start() {  # WHAT TEMPO HISTORY
  [ "$(tempo_shown)" = "$2" ] || fail "$1: the game started at '$(tempo_shown)', expected '$2'"
  eventually history_is "$3" || fail "$1: the Suchverlauf is $(probe history-state), expected $3"
}
# change_settings: Langsam from the menu, the Suchverlauf opened with V.
change_settings() {
  probe menu Tempo/Langsam
  probe key V
  eventually history_is open || fail "V did not open the Suchverlauf"
}
store() { "$WINE" reg add "$SETTINGS_KEY" /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1; }

start_wine_game
expect_start "a first start" Schnell closed
change_settings
[ "$(stored tempo)" = REG_SZ:langsam ] || fail "the tempo is kept as '$(stored tempo)'"
[ "$(stored suchverlauf)" = REG_SZ:1 ] || fail "the Suchverlauf is kept as '$(stored suchverlauf)'"
end_game
start_wine_game
expect_start "the second start" Langsam open
end_game
start_wine_game --tempo sofort
expect_start "--tempo over the kept tempo" Sofort open
end_game
[ "$(stored tempo)" = REG_SZ:langsam ] || fail "--tempo alone changed the kept tempo to '$(stored tempo)'"

# The language: chosen in the menu, shown at once over a board kept, kept.
start_wine_game
place_by_hand 0,0 4,1
on_board=$(markers)
probe menu "Sprache · Language/English"
captions() { echo "$(probe text cmdStart) $(probe text cmdExit) $(probe status)"; }
eventually [ "$(captions)" = "Solve End Queens: 2" ] || fail "English from the menu shows '$(captions)'"
[ "$(markers)" = "$on_board" ] || fail "the language's change moved the markers: $(markers)"
[ "$(stored sprache)" = REG_SZ:en ] || fail "the language is kept as '$(stored sprache)'"
end_game
start_wine_game
[ "$(captions)" = "Solve End " ] || fail "the kept language shows '$(captions)'"
end_game
start_wine_game --sprache de
[ "$(captions)" = "Lösung Ende " ] || fail "--sprache de shows '$(captions)'"
end_game
[ "$(stored sprache)" = REG_SZ:en ] || fail "--sprache alone changed the kept language to '$(stored sprache)'"

for damage in "REG_SZ:kaputt:REG_SZ:ja" "REG_DWORD:3:REG_DWORD:1" "REG_SZ::REG_BINARY:01"; do
  IFS=: read -r tempo_type tempo_value history_type history_value <<<"$damage"
  forget_settings
  store tempo "$tempo_type" "$tempo_value"
  store suchverlauf "$history_type" "$history_value"
  start_wine_game
  expect_start "stored tempo $tempo_type '$tempo_value', Suchverlauf $history_type '$history_value'" Schnell closed
  end_game
done

# Kept settings that must not be read, and changes that must not be written.
portable=$WORK/portable
mkdir -p "$portable"
cp "$GAME_EXE" "$portable/velmar.exe"
touch "$portable/velmar.portable"
for program in "$GAME_EXE --keine-einstellungen" "$portable/velmar.exe"; do
  forget_settings
  store tempo REG_SZ sofort
  store suchverlauf REG_SZ 1
  store sprache REG_SZ en
  # shellcheck disable=SC2086 # the program and its option
  start_program "$WINE" $program
  expect_start "$program with settings kept" Schnell closed
  change_settings
  probe menu "Sprache · Language/Deutsch"
  end_game
  [ "$(stored tempo)" = REG_SZ:sofort ] && [ "$(stored suchverlauf)" = REG_SZ:1 ] && [ "$(stored sprache)" = REG_SZ:en ] ||
    fail "$program wrote its settings: tempo '$(stored tempo)', suchverlauf '$(stored suchverlauf)', sprache '$(stored sprache)'"
  forget_settings
  start_program "$WINE" $program
  change_settings
  end_game
  nothing_stored || fail "$program made the key $SETTINGS_KEY"
done

cpack --config "$VELMAR_BUILD_DIR/CPackConfig.cmake" -G ZIP -B "$WORK/zip" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack -G ZIP failed: $(cat "$WORK/cpack.log")"
contents=$(unzip -Z1 "$WORK"/zip/velmar-*.zip)
grep -qx '[^/]*/velmar.portable' <<<"$contents" || fail "the portable zip has no velmar.portable beside velmar.exe: $contents"
echo "settings kept in the registry, ignored when damaged, left alone when told or portable"
