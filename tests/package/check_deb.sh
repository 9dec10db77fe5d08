#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it installs.
set -euo pipefail
build_dir=$1
app_id=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/velmar_"$version"_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velmar "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/32x32/apps/$app_id.png" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  grep -q " $path\$" <<<"$contents" || { echo "FAIL: $path is not in the package"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "FAIL: the package does not depend on Qt Widgets"; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "FAIL: wrong package version"; exit 1; }
echo "package ok: $(basename "$deb")"
