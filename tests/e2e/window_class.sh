#!/usr/bin/env bash
# The launcher's StartupWMClass is the class of the window the game opens, so
# that a desktop ties the two together.   Usage: window_class.sh BINARY DESKTOP_FILE
. "$(dirname "$0")/lib.sh"
start_game "$1"
expected=$(sed -n 's/^StartupWMClass=//p' "$2")
class=$("$(dirname "$0")/xprobe.py" class "$WINDOW")
[ -n "$expected" ] && [ "$class" = "$expected" ] || fail "window class '$class', StartupWMClass '$expected'"
echo "window class $class"
