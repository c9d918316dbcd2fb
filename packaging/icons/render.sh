#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes from drovana.svg beside this script. The PNGs are kept in
# the repository, so building the game needs no SVG renderer; run this again after
# changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu

cd "$(dirname "$0")"
RSVG=${RSVG:-rsvg-convert}

for size in 16 32 48 64 128 256; do
    "$RSVG" --width="$size" --height="$size" --format=png -o "drovana-$size.png" drovana.svg
    echo "rendered drovana-$size.png (${size}x${size})"
done
