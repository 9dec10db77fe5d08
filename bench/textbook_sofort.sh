#!/usr/bin/env bash
# "Sofort" for all solutions of N = 12 with both textbook searches, on each
# platform's compiler and runtime: natively (as the Qt program), as
# velmar.exe's code under wine, and as the page's WebAssembly in node. Each
# with its preset's optimisation.
#   bench/textbook_sofort.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
sources=("$root/bench/textbook_sofort.cpp" "$root/src/play/textbook_search.cpp")
flags=(-std=c++20 -DNDEBUG -I "$root/src/play")

echo "Linux (g++ -O2):"
g++ -O2 "${flags[@]}" "${sources[@]}" -o "$out/sofort"
"$out/sofort"

echo "Windows (MinGW -O2, under wine):"
x86_64-w64-mingw32-g++-posix -O2 -static "${flags[@]}" "${sources[@]}" -o "$out/sofort.exe"
WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$out/wine}" "${WINE:-/usr/lib/wine/wine64}" "$out/sofort.exe" 2>/dev/null | tr -d '\r'

echo "Web (em++ -O3, WebAssembly in node):"
NODE_PATH=/usr/share/nodejs em++ -O3 "${flags[@]}" "${sources[@]}" -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH -o "$out/sofort.js" 2>/dev/null
node "$out/sofort.js"
