#!/bin/sh
# Builds one sound recipe (see assets/README.md):  sound.sh SOURCE OUTPUT.wav
# Further takes are written beside it, as OUTPUT.2.wav and so on.
set -eu
source=$1
output=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C
float="-r 44100 -c 1 -e floating-point -b 32"

fail() {
    echo "$source: $1" >&2
    exit 1
}

run() {
    sox -R -D "$@" 2>"$work/log" || fail "$(head -n 2 "$work/log")"
    if grep -q clipped "$work/log"; then fail "clips, turn it down earlier in the chain: $(head -n 1 "$work/log")"; fi
}

require_sound() {
    sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { heard = $4 != "-inf" && $4 > -100 } END { exit !heard }' ||
        fail "$2 is silent"
}

# SoX's noise has one fixed seed, so each layer first throws away a different number of samples.
add_layer() {
    start=$1 level=$2 skipped=$3
    shift 3
    layers=$((layers + 1))
    run -r 44100 -n $float "$work/raw.wav" synth "${skipped}s" whitenoise vol 0 : "$@"
    require_sound "$work/raw.wav" "the layer '$*'"
    run "$work/raw.wav" "$work/layer$layers.wav" trim "${skipped}s" norm -30 gain "$level" pad "$start"
    inputs="$inputs -v 1 $work/layer$layers.wav"
}

# Fades the end into the beginning, so that the last sample leads on to the first.
close_loop() {
    run "$work/shaped.wav" "$work/head.wav" trim 0 "-$1" fade q "$1"
    run "$work/shaped.wav" "$work/tail.wav" trim "-$1" reverse fade q "$1" reverse
    run -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/finished.wav"
}

build_take() {
    peak=-3 loop= final= layers=0 inputs=
    awk -v take="$1" -f "$here/sound_to_steps.awk" "$source" >"$work/steps"
    while read -r step arguments; do
        case $step in
        peak) peak=$arguments ;;
        loop) loop=$arguments ;;
        then) final="$final $arguments" ;;
        layer) add_layer $arguments ;;
        esac
    done <"$work/steps"
    [ "$layers" -gt 0 ] || fail "has no layer"
    [ "$layers" -eq 1 ] || inputs="-m $inputs"

    run $inputs "$work/shaped.wav" norm -18 $final highpass -1 15
    require_sound "$work/shaped.wav" "the result"
    if [ -n "$loop" ]; then
        close_loop "$loop"
    else
        run "$work/shaped.wav" "$work/finished.wav" reverse fade t 0.003 reverse
    fi
    run "$work/finished.wav" -e signed-integer -b 16 "$2" norm "$peak"
}

mkdir -p "$(dirname "$output")"
rm -f "$output" "${output%.wav}".[0-9]*.wav
set -f
for take in $(seq "$(awk '$1 == "takes" { n = $2 } END { print n ? n : 1 }' "$source")" -1 2); do
    build_take "$take" "${output%.wav}.$take.wav"
done
build_take 1 "$work/first.wav"
mv "$work/first.wav" "$output"
