#!/bin/sh
# Rasterises one drawing (.svg or .pix):  draw.sh SOURCE OUTPUT.png
set -eu
here=$(dirname "$0")
mkdir -p "$(dirname "$2")"
case "$1" in
*.pix)
    svg=$(awk -f "$here/pix_to_svg.awk" "$here/../../assets/palette.txt" "$1")
    printf '%s\n' "$svg" | rsvg-convert -o "$2"
    ;;
*) rsvg-convert -o "$2" "$1" ;;
esac
