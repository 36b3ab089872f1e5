#!/usr/bin/env bash
# Runs clang-tidy over the sources under the given folders, or over all of them. That takes several minutes.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

tools/install_packages.sh ci
cmake -S . -B build-sanitized -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Sanitized >/dev/null
ninja -C build-sanitized -t targets all | grep -o '^[^/:][^:]*\.pch' | xargs ninja -C build-sanitized --quiet
git ls-files -- "$@" | grep '\.cpp$' | xargs -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build-sanitized --quiet 2>/dev/null
echo "clang-tidy found nothing."
