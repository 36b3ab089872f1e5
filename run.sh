#!/usr/bin/env bash
# Builds the game and starts it with the given options. Try ./run.sh --help
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install_packages.sh" play
[[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja -DJOVRA_TESTS=OFF
cmake --build "$root/build" --target jovra
exec "$root/build/jovra" "$@"
