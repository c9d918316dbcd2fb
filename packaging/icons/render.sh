#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes from drovana.svg beside this script. The PNGs are kept in
# the repository, so building the game needs no SVG renderer; run this again after
# changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu

cd "$(dirname "$0")"
RSVG=${RSVG:-rsvg-convert}

# The sizes the build installs and the windows carry, as the top CMakeLists.txt lists them.
sizes=$(sed -n 's/^set(DROVANA_ICON_SIZES \(.*\))$/\1/p' ../../CMakeLists.txt)
[ -n "$sizes" ] || { echo "render.sh: no DROVANA_ICON_SIZES in CMakeLists.txt" >&2; exit 1; }

for size in $sizes; do
    "$RSVG" --width="$size" --height="$size" --format=png -o "drovana-$size.png" drovana.svg
    echo "rendered drovana-$size.png (${size}x${size})"
done
