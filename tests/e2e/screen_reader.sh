#!/usr/bin/env bash
# What a screen reader reads, through AT-SPI on a D-Bus session of its own:
# every square and marker by name, no hidden "Check", and after a queen is
# placed with the keyboard the square, the marker, the status line and the
# focus tell of it.   Usage (inside in_xvfb.sh): screen_reader.sh BINARY
. "$(dirname "$0")/lib.sh"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$0" "$@"
PROBE="$(dirname "$0")/atspi_probe.py"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
BUS_PID=$!
LISTENER=""
trap 'kill "${GAME_PID:-}" "${LISTENER:-}" "$BUS_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
has() {  # WHAT LINE: the window's objects include LINE (role|name|description|focus)
  grep -qxF -- "$2" <<<"$objects" || fail "$1: no '$2' in
$objects"
}
# expect_heard EVENT...: the screen reader hears each EVENT (type|name), now or soon.
heard() { grep -qF -- "$1" "$WORK/heard" 2>/dev/null; }
expect_heard() {
  local event
  for event in "$@"; do
    eventually heard "$event" || fail "the screen reader did not hear '$event' in
$(cat "$WORK/heard")"
  done
}

# Listening before the game starts: the game asks at its start who listens.
"$PROBE" listen >"$WORK/heard" &
LISTENER=$!
expect_heard listening

start_game "$1"
"$PROBE" wait
objects=$("$PROBE" names)
[ "$(grep -c '^table cell|Zeile [1-8], Spalte [1-8]: frei||$' <<<"$objects")" = 64 ] || fail "not 64 free squares: $objects"
has "the first marker" "filler|Dame 1, weiß|neben dem Brett|"
has "the last marker" "filler|Dame 8, schwarz|neben dem Brett|"
! grep -q '|Check|' <<<"$objects" || fail "the hidden Check button is exposed"

# A name is asked for when its event is heard, so each key waits until the
# events of the one before are heard: a square may already hold its queen,
# but the status line must still tell of it.
key Tab Tab space Tab Tab Tab Tab   # "Setzen", then the board
expect_heard "focus:|Brett" "focus:|Zeile 1, Spalte 1: "
key Right space                     # a queen on row 1, column 2
expect_heard "focus:|Zeile 1, Spalte 2: " "object:property-change:accessible-name| Damen : 1"
key Down                            # the frame to row 2, column 2: the hover hint says it is taken
expect_heard "focus:|Zeile 2, Spalte 2: " "object:property-change:accessible-name|... besetztes Feld  ..."
heard=$(cat "$WORK/heard")
[ "$(grep '^focus:' <<<"$heard" | grep -A1 -xF 'focus:|Brett' | tail -n 1 | cut -c1-25)" = "focus:|Zeile 1, Spalte 1:" ] ||
  fail "entering the board, the framed square is not heard after the board: $heard"
objects=$("$PROBE" names)
has "the square of the queen" "table cell|Zeile 1, Spalte 2: Dame 1||"
has "the framed square is the focus" "table cell|Zeile 2, Spalte 2: frei||focused"
has "the marker's place" "filler|Dame 1, weiß|auf Zeile 1, Spalte 2|"
has "the status line" "label|... besetztes Feld  ...||"
echo "the screen reader reads the board"
