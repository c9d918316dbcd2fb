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
    file=$1 w=$2 h=$3 bg=$4 svg=${1%%@*}
    "$RSVG" --width="$w" --height="$h" --format=png -o "$tmp/$file.png" "$svg.svg"
    "$CONVERT" "$tmp/$file.png" -background "$bg" -flatten -alpha off \
        -type TrueColor -depth 8 -strip \
        -define png:exclude-chunks=date,time -define png:color-type=2 \
        "PNG24:$file.png"
    echo "rendered $file.png (${w}x${h})"
}

# name width height background: the picture at its own size, and NAME@2x.png and
# NAME@4x.png drawn from the same source at twice and four times the size, for screens of
# two device pixels per pixel and for the game's field scaled up to a large window.
render() {
    render_at "$1" "$2" "$3" "$4"
    render_at "$1@2x" $(($2 * 2)) $(($3 * 2)) "$4"
    render_at "$1@4x" $(($2 * 4)) $(($3 * 4)) "$4"
}

# Every picture of the table, as pictures.txt lists it.
grep -v '^#' pictures.txt | while read -r name width height background; do
    render "$name" "$width" "$height" "$background"
done

if command -v python3 >/dev/null 2>&1; then
    python3 check_pictures.py
fi
