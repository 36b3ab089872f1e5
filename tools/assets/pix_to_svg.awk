# Turns a pixel drawing into SVG:  awk -f pix_to_svg.awk assets/palette.txt drawing.pix
#
# A drawing is a grid with one character a pixel, '.' for none. Lines such as "X = #rrggbb" or
# "X = #rrggbbaa" add colours to the palette, and lines that start with ';' are comments.

function fail(reason) {
    printf "%s:%d: %s\n", FILENAME, FNR, reason > "/dev/stderr"
    failed = 1
    exit 1
}

BEGIN { height = 0 }

/^;/ || /^$/ { next }

$2 == "=" { colour[$1] = $3; next }

{
    if (height == 0) width = length($0)
    if (length($0) != width) fail("this row is " length($0) " wide, the first is " width)
    for (x = 1; x <= width; x += run) {
        pixel = substr($0, x, 1)
        for (run = 1; substr($0, x + run, 1) == pixel; ++run) {}
        if (pixel == ".") continue
        if (!(pixel in colour)) fail("'" pixel "' is not in the palette")
        outline[pixel] = outline[pixel] "M" (x - 1) " " height "h" run "v1h-" run "z"
    }
    ++height
}

END {
    if (failed) exit 1
    printf "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' shape-rendering='crispEdges'>\n", width, height
    for (pixel in outline) printf "<path fill='%s' d='%s'/>\n", colour[pixel], outline[pixel]
    print "</svg>"
}
