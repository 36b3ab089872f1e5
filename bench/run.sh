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
if grep -E 'MISSED|ERROR OCCURRED' build/bench/figures.txt >&2; then exit 1; fi
echo "Every figure is within its limit."
