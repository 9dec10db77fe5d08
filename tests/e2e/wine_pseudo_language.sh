#!/usr/bin/env bash
# Every text velmar.exe shows comes from the catalogue: in the pseudo-language
# each of them is marked "[[...]]", so a letter outside the marks is a text
# from elsewhere. The probe reads every text of every window the game shows
# (window and control texts, the lines of lists and list views, the tooltips,
# the board's names for the ear) with the help and the Suchverlauf open after
# a run, then in the info dialog; wine lets no other process read the context
# menu's items. Digits, punctuation and tabs may stand outside the marks.
. "$(dirname "$0")/wine_lib.sh"
export VELMAR_LANGUAGE=qps-ploc VELMAR_RANDOM_SEED=3

# expect_marked WHEN [CLASS]: no unmarked text, and texts of every kind were read.
expect_marked() {
  local when=$1 texts unmarked kind
  shift
  texts=$(probe texts) || fail "$when: the probe could not read the texts: $texts"
  for kind in ListBox SysListView32 SysHeader32 Button Static Edit VelmarHilfe VelmarSuchverlauf tooltip board "$@"; do
    grep -q "^$kind"$'\t' <<<"$texts" || fail "$when: no text of a $kind read: $texts"
  done
  unmarked=$(probe unmarked) || fail "$when: the probe failed: $unmarked"
  [ -z "$unmarked" ] || fail "$when: texts not from the catalogue: $unmarked"
  echo "$when: $(wc -l <<<"$texts") texts, each from the catalogue"
}

# Not start_wine_game: the window's title is in the pseudo-language too, and
# the probe waits for it.
"$WINE" "$GAME_EXE" --keine-einstellungen --sprache qps-ploc --tempo sofort >"$WORK/game.log" 2>&1 &
GAME_PID=$!
probe click cmdStart
probe wait-status "$(probe translate '... Velmar !! ...')" 60 || fail "the run did not end: $(status) $(cat "$WORK/game.log")"
probe key V
eventually [ "$(probe history-state)" = open ] || fail "V did not open the Suchverlauf"
probe history-wait-text position "$(probe translate 'Ende des Laufs')" 20 ||
  fail "the Suchverlauf did not follow the run: $(probe history-text position)"
probe key F1
eventually [ "$(probe help-state)" = open ] || fail "F1 did not open the help"
expect_marked "with the help and the Suchverlauf"
probe info-open >/dev/null
expect_marked "with the info dialog" "#32770"
probe click Command1
eventually [ "$(probe info-state)" = closed ] || fail "OK did not close the info dialog"
# The help may lie over "Ende".
probe close
wait_game_exit
