#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it installs:
# the files, the version, a launcher and metadata that validate and agree with
# each other, manual pages in English and German that man reads without a
# warning, and a package lintian finds nothing to complain about.
#   Usage: check_deb.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build_dir=$1
app_id=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/velmar_"$version"_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/games/velmar "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/32x32/apps/$app_id.png" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            ./usr/share/doc/velmar/copyright ./usr/share/doc/velmar/changelog.gz \
            ./usr/share/man/man6/velmar.6.gz ./usr/share/man/de/man6/velmar.6.gz; do
  grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
dpkg-deb -f "$deb" Depends | grep -q libgif7 || fail "the package does not depend on giflib, which writes the GIFs"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong package version"

dpkg-deb -x "$deb" "$out/root"
desktop="$out/root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "the installed launcher does not validate"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "the installed metainfo does not validate"
grep -qx "Exec=/usr/games/velmar" "$desktop" || fail "the launcher does not start /usr/games/velmar"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$out/root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not launch $app_id.desktop"
# The untranslated page is English, as Debian has it, and the German one its translation.
for page in man6/velmar.6.gz de/man6/velmar.6.gz; do
  file="$out/root/usr/share/man/$page"
  warnings=$(man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) || fail "man cannot read $page: $warnings"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done
zgrep -q '^\.SH DESCRIPTION' "$out/root/usr/share/man/man6/velmar.6.gz" || fail "the untranslated manual page is not English"
zgrep -q '^\.SH BESCHREIBUNG' "$out/root/usr/share/man/de/man6/velmar.6.gz" || fail "the German manual page is not German"

tags=$(lintian --no-tag-display-limit "$deb" 2>/dev/null || true)
[ -z "$tags" ] || fail "lintian: $tags"
echo "package ok: $(basename "$deb"), lintian clean"
