#!/bin/sh
# Renders every picture of the game from its SVG source beside it.
# Each PNG is flattened onto its background colour and written as
# opaque 24-bit RGB (8 bits per channel, no alpha), without time stamps,
# so running this again gives the same bytes.
# Needs: rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
set -eu

cd "$(dirname "$0")"

RSVG=${RSVG:-rsvg-convert}
CONVERT=${CONVERT:-/usr/bin/convert}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# name width height background
render() {
    name=$1 w=$2 h=$3 bg=$4
    "$RSVG" --width="$w" --height="$h" --format=png -o "$tmp/$name.png" "$name.svg"
    "$CONVERT" "$tmp/$name.png" -background "$bg" -flatten -alpha off \
        -type TrueColor -depth 8 -strip \
        -define png:exclude-chunks=date,time -define png:color-type=2 \
        "PNG24:$name.png"
    echo "rendered $name.png (${w}x${h})"
}

render ship          68  60 '#D6D6CE'
render bomb          29  54 '#D6D3CE'
render laser          7  52 '#FF0000'
render bang          82  76 '#D6D3CE'
render bang2         83  77 '#D6D3CE'
render building1     75 127 '#000000'
render building2     74 214 '#000000'
render building3     72  94 '#000000'
render building4     73 126 '#000000'
render building5     72  65 '#000000'
render building6     72 184 '#000000'
render emblem       102 104 '#FFFFFF'
render cartoon_bomb 124  69 '#F0F0F0'

if command -v python3 >/dev/null 2>&1; then
    python3 check_pictures.py
fi
