# Turns one take of a sound recipe into the steps that sound.sh runs, one a line:
#   awk -v take=1 -f sound_to_steps.awk recipe.sox
#
# Ranges are drawn, repeats are unrolled, and chains get the headroom that SoX's fixed-point samples need.

function fail(reason) {
    printf "%s:%d: %s\n", FILENAME, FNR, reason > "/dev/stderr"
    exit 1
}

# Our own generator, so that every awk builds the same sound.
function random() {
    seed = seed * 16807 % 2147483647
    return seed / 2147483647
}

function draw(text,    ends) {
    while (match(text, /\{[^}]*\}/)) {
        if (split(substr(text, RSTART + 1, RLENGTH - 2), ends, "~") != 2) fail("a range is written {low~high}")
        text = substr(text, 1, RSTART - 1) sprintf("%.4f", ends[1] + (ends[2] - ends[1]) * random()) \
            substr(text, RSTART + RLENGTH)
    }
    return text
}

# The fields from `first` on. Tones start at full scale, so they are turned down before anything shapes them.
function chain(first,    i, text, loud) {
    for (i = first; i <= NF; ++i) {
        if (loud && $i ~ shapers) {
            text = text " gain -18"
            loud = 0
        }
        if ($i == "overdrive") text = text " norm -1"
        if ($i == "synth" || $i == "overdrive") loud = 1
        text = text " " $i
    }
    return draw(text)
}

BEGIN {
    seed = 104729 * take + 7919
    random()
    shapers = "^(allpass|band|bandpass|bandreject|bass|bend|chorus|compand|contrast|echos?|equalizer|fade|flanger|" \
        "gain|highpass|lowpass|overdrive|phaser|pitch|rate|reverb|sinc|speed|tempo|treble|tremolo|vol)$"
}

/^;/ || NF == 0 { next }

$1 == "takes" { next }

$1 == "peak" || $1 == "loop" { print $1, $2; next }

$1 == "then" { print "then" chain(2); next }

{
    if ($3 != "synth") fail("a layer is written START LEVEL synth ...")
    count = split($1, timing, /[x+]/) == 3 ? timing[2] : 1
    start = draw(timing[1])
    for (n = 0; n < count; ++n) {
        print "layer", start, draw($2), 64 + int(random() * 4000) chain(3)
        start += draw(timing[3])
    }
}
