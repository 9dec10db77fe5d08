#!/usr/bin/env bash
# Makes the page's raster icons from velmar.svg with rsvg-convert (Debian's
# librsvg2-bin): 180 for Apple's home screen, 192 and 512 for installing, and a
# maskable 512 whose picture keeps inside the circle any mask leaves.
# Usage: resources/make_icons.sh   (the PNGs it writes are kept in the repository)
set -euo pipefail
cd "$(dirname "$0")"
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" velmar.svg -o "velmar-$size.png"
done
picture=$(sed -e '1d' -e '$d' velmar.svg)
cat > /tmp/velmar-maskable.svg <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512" shape-rendering="crispEdges">
  <rect width="512" height="512" fill="#3A6EA5"/>
  <g transform="translate(128 128) scale(8)">
$picture
  </g>
</svg>
SVG
rsvg-convert -w 512 -h 512 /tmp/velmar-maskable.svg -o velmar-maskable-512.png
rm /tmp/velmar-maskable.svg
