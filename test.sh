#!/usr/bin/env bash
# Builds everything and runs the tests; needs no display. Options go to ctest, as in ./test.sh -R Human
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install_packages.sh test
cmake -S . -B build -G Ninja -DJOVRA_TESTS=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
