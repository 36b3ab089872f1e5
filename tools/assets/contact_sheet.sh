#!/bin/sh
# Renders built sprites on one labelled sheet:  contact_sheet.sh [SPRITES_FOLDER [OUTPUT.png]]
# By default, all of build/assets/sprites into build/contact_sheet.png.
set -eu
build=$(dirname "$0")/../../build
sprites=${1:-$build/assets/sprites}
output=${2:-$build/contact_sheet.png}

# One line a sprite: its name, the four bytes each of the width and height in its PNG header, and the file as text.
list_sprites() {
    (cd "$sprites" && find . -name '*.png') | LC_ALL=C sort | while read -r file; do
        name=${file#./}
        echo "${name%.png} $(od -An -tu1 -j16 -N8 "$sprites/$file") $(base64 -w0 "$sprites/$file")"
    done
}

if [ -z "$(find "$sprites" -name '*.png')" ]; then
    echo "No sprites in $sprites: build the target 'assets' first." >&2
    exit 1
fi

list_sprites | awk '
function label(x, y, size, anchor, text) {
    return "<text x=\"" x "\" y=\"" y "\" font-size=\"" size "\" text-anchor=\"" anchor "\">" text "</text>"
}

BEGIN { columns = 14; cell = 140; room = 128; heading = 36; top = -cell }

{
    family = name = $1
    sub(/\/?[^\/]*$/, "", family)
    sub(/.*\//, "", name)
    if (NR == 1 || family != lastFamily) {
        top += cell + heading
        column = 0
        lastFamily = family
        lines[++count] = label(8, top - 6, 18, "start", family)
    } else if (++column == columns) {
        top += cell + 12
        column = 0
    }

    width = $4 * 256 + $5
    height = $8 * 256 + $9
    zoom = room / (width > height ? width : height)
    if (zoom > 1) zoom = zoom > 4 ? 4 : int(zoom)
    middle = (column + 0.5) * cell
    lines[++count] = sprintf("<image x=\"%d\" y=\"%d\" width=\"%g\" height=\"%g\" image-rendering=\"%s\"",
        middle - width * zoom / 2, top + (room - height * zoom) / 2, width * zoom, height * zoom,
        zoom < 1 ? "auto" : "optimizeSpeed") " href=\"data:image/png;base64," $10 "\"/>"
    lines[++count] = label(middle, top + cell, 11, "middle", name " " width "x" height)
}

END {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"Inter, sans-serif\">\n",
        columns * cell, top + cell + 12
    for (i = 1; i <= count; ++i) print lines[i]
    print "</svg>"
}' | rsvg-convert --unlimited --background-color '#8d99a6' -o "$output"
echo "$output"
