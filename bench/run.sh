#!/usr/bin/env bash
# bench/run.sh [PROGRAM...]: builds the benchmarks as Release in build/ and prints their figures; needs no display.
# A PROGRAM is a file of this folder, as in bench/run.sh hitches; without one, every program that sets a limit runs.
# Exits with 1 when a figure misses its limit. What the game logs meanwhile goes to build/bench/log.txt.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

if (($# == 0)); then
    for source in bench/*.cpp; do
        if grep -q ReportAtMost "$source"; then set -- "$@" "$(basename "$source" .cpp)"; fi
    done
fi
tools/install_packages.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DJOVRA_TESTS=ON
cmake --build build --target "${@/#/bench_}"

for program in "$@"; do "build/bench/bench_$program"; done 2>build/bench/log.txt | tee build/bench/figures.txt

# In processor time a crowd twice as large costs far more than twice as much, by how much depending on what else fills the
# processor's cache, and the game's scattered data more than Box2D's. So the doubling of standing humans is limited in
# instructions, which nothing else moves: the game's share (all but Box2D's step) may grow at most 5 % faster than Box2D's
# own step does in the same count.
instructions() { # FILE TEXT: the inclusive count of the first line of the annotation that holds TEXT
    callgrind_annotate --inclusive=yes "$1" | awk -v text="$2" 'index($0, text) { gsub(",", "", $1); print $1; exit }'
}
if [[ " $* " == *" humans "* ]]; then
    counts=()
    for crowd in 100 200; do
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="build/bench/humans-$crowd.callgrind" \
            build/bench/bench_humans --benchmark_filter="StandingHumans/$crowd/" >/dev/null 2>&1 &
        counts+=($!)
    done
    for count in "${counts[@]}"; do wait "$count"; done
    awk -v t1="$(instructions build/bench/humans-100.callgrind 'PROGRAM TOTALS')" \
        -v b1="$(instructions build/bench/humans-100.callgrind b2World::Step)" \
        -v t2="$(instructions build/bench/humans-200.callgrind 'PROGRAM TOTALS')" \
        -v b2="$(instructions build/bench/humans-200.callgrind b2World::Step)" 'BEGIN {
            game = (t2 - b2) / (t1 - b1); box2d = b2 / b1
            printf "StandingHumans 200 over 100 in instructions: game share %.3f times, Box2D step %.3f times", game, box2d
            if (!(game <= 1.05 * box2d)) printf " MISSED: the game share grows faster than Box2D step"
            print ""
        }' | tee -a build/bench/figures.txt
fi
if grep -E 'MISSED|ERROR OCCURRED' build/bench/figures.txt >&2; then exit 1; fi
echo "Every figure is within its limit."
