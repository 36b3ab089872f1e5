#!/usr/bin/env bash
# fuzz/run.sh saves|mods SECONDS [OPTION...]: fuzzes the loading of that kind of file, starting from the valid ones in
# tests/data. Needs the build that .ci/run makes in build-sanitized/, and leaves its corpus and findings there.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../build-sanitized/fuzz"

kind=$1
mkdir -p "$kind-corpus"
# Leaks are still looked for at the end. Doing so after each input, and the entropic schedule, halve the speed.
exec "./fuzz_$kind" -max_total_time="$2" -max_len=200000 -timeout=30 -detect_leaks=0 -entropic=0 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="$PWD/$kind-" "${@:3}" "$kind-corpus" "../../tests/data/${kind^}"
