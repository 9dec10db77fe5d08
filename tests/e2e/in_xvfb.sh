#!/usr/bin/env bash
# Runs a command in an X server of its own. Xvfb picks a free display itself
# (-displayfd) and reports it once it takes connections, so two runs never
# race for one display and the command never starts before the server. It
# never resets (-noreset): by default it resets whenever its last client
# leaves, and a game connecting in that moment, between two polls of xdotool,
# dies with "could not connect to display". The server has ended before this
# script does, so that its display cannot be reused while it shuts down.
# VELMAR_SCREEN sets the screen's size (1024x768 when unset).
#   Usage: in_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
runtime=$(mktemp -d)
xvfb=""
stop_server() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop_server EXIT

Xvfb -displayfd 3 -screen 0 "${VELMAR_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
deadline=$((SECONDS + 20))  # a guard against hanging: a busy machine may take long to start it
until grep -q '^[0-9][0-9]*$' "$runtime/display" 2>/dev/null; do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
  [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb reported no display within 20 s" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(cat "$runtime/display")" "$@"
