#!/usr/bin/env bash
# The Windows installer as a user runs it, silently under wine: it installs
# the game under Program Files, not as the portable program, the installed
# game opens its window, and the
# uninstaller in the install folder removes that folder again. Shown, the
# installer speaks the system's language: German, English, and German on a
# system in any other.
. "$(dirname "$0")/wine_lib.sh"
: "${VELMAR_BUILD_DIR:?the build folder whose package to make}"

[ -f "$VELMAR_BUILD_DIR/CPackConfig.cmake" ] || fail "no CPack setup in $VELMAR_BUILD_DIR"
cpack --config "$VELMAR_BUILD_DIR/CPackConfig.cmake" -G NSIS -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack -G NSIS failed: $(cat "$WORK/cpack.log")"
installer=$(find "$WORK/package" -maxdepth 1 -name 'velmar-*.exe' | head -n 1)
[ -n "$installer" ] || fail "cpack made no velmar-*.exe: $(ls "$WORK/package")"
# wine64 alone runs no 32-bit program, and says so only in its log: NSIS's
# amd64-unicode target makes a 64-bit installer, as the game is.
machine=$(/usr/bin/python3 -c 'import pefile, sys; print(hex(pefile.PE(sys.argv[1], fast_load=True).FILE_HEADER.Machine))' "$installer")
[ "$machine" = 0x8664 ] || fail "the installer is not an x86-64 program (machine $machine)"

"$WINE" "$installer" /S || fail "the installer ended with status $?"
programs="$WINEPREFIX/drive_c/Program Files"
installed=""
for _ in $(seq 1 200); do
  installed=$(find "$programs" -iname velmar.exe 2>/dev/null | head -n 1)
  [ -n "$installed" ] && break
  sleep 0.1
done
[ -n "$installed" ] || fail "no velmar.exe under Program Files"
folder=$(dirname "$installed")
case "$folder" in "$programs"/*) ;; *) fail "installed outside Program Files: $folder" ;; esac

[ ! -e "$folder/velmar.portable" ] || fail "the installed game is the portable one: it would keep no settings"
start_program "$WINE" "$installed"
expect_probe "the installed game's caption" "Lösung" text cmdStart
end_game

uninstaller=$(find "$folder" -maxdepth 1 -iname 'uninstall*.exe' | head -n 1)
[ -n "$uninstaller" ] || fail "no uninstaller in $folder: $(ls "$folder")"
"$WINE" "$uninstaller" /S || fail "the uninstaller ended with status $?"
# NSIS's uninstaller runs on from a copy of itself, so its first process ends at once.
for _ in $(seq 1 300); do
  [ -e "$folder" ] || break
  sleep 0.1
done
[ ! -e "$folder" ] || fail "the install folder is still there: $(find "$folder")"

# Wine takes its language from the locale, which needs to exist: each is made
# here. Wine keeps the last one in the prefix the other tests share: English,
# as without a locale.
installer_caption() {
  local window
  window=$(xdotool search --onlyvisible --name 'Velmar' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && caption=$(xdotool getwindowname "$window")
}
mkdir -p "$WORK/locales"
for case in "de_DE:Installation von Velmar" "fr_FR:Installation von Velmar" "en_US:Velmar Setup"; do
  locale=${case%%:*}
  expected=${case#*:}
  localedef -i "$locale" -f UTF-8 "$WORK/locales/$locale.UTF-8" || fail "cannot make the locale $locale"
  LOCPATH="$WORK/locales" LC_ALL="$locale.UTF-8" "$WINE" "$installer" >"$WORK/installer.log" 2>&1 &
  shown=$!
  caption=""
  eventually installer_caption || fail "the installer showed no window in $locale: $(cat "$WORK/installer.log")"
  "$WINESERVER" -k || true  # ends the installer at its first page, where it has changed nothing
  wait "$shown" || true
  [ "$caption" = "$expected" ] || fail "in $locale the installer says '$caption', not '$expected'"
done
echo "installed to ${folder#"$WINEPREFIX/drive_c/"}, started and uninstalled; the installer speaks German and English"
