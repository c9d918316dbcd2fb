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

# file width height background
render_at() {
    file=$1 w=$2 h=$3 bg=$4 svg=${1%%@2x}
    "$RSVG" --width="$w" --height="$h" --format=png -o "$tmp/$file.png" "$svg.svg"
    "$CONVERT" "$tmp/$file.png" -background "$bg" -flatten -alpha off \
        -type TrueColor -depth 8 -strip \
        -define png:exclude-chunks=date,time -define png:color-type=2 \
        "PNG24:$file.png"
    echo "rendered $file.png (${w}x${h})"
}

# name width height background: the picture at its own size, and NAME@2x.png drawn from
# the same source at twice the size for screens of two device pixels per pixel.
render() {
    render_at "$1" "$2" "$3" "$4"
    render_at "$1@2x" $(($2 * 2)) $(($3 * 2)) "$4"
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
render cartoon_bomb 124  69 '#FCFCFC'

if command -v python3 >/dev/null 2>&1; then
    python3 check_pictures.py
fi
