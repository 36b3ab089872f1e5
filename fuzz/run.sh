#!/usr/bin/env bash
# fuzz/run.sh saves|mods SECONDS [OPTION...]: fuzzes the loading of that kind of file, starting from the valid ones in
# tests/data. Needs the build that .ci/run makes in build-sanitized/, and leaves its corpus and findings there. Fails
# when the run got through fewer inputs than such a build does on a busy machine, since then it tried too little.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../build-sanitized/fuzz"

kind=$1
declare -A leastPerSecond=([saves]=12 [mods]=16)
least=$(($2 * ${leastPerSecond[$kind]}))
mkdir -p "$kind-corpus"
# Leaks are still looked for at the end. Doing so after each input, and the entropic schedule, halve the speed.
"./fuzz_$kind" -max_total_time="$2" -max_len=200000 -timeout=30 -detect_leaks=0 -entropic=0 -close_fd_mask=2 \
    -print_final_stats=1 -artifact_prefix="$PWD/$kind-" "${@:3}" "$kind-corpus" "../../tests/data/${kind^}" \
    2>&1 | tee "$kind-log.txt"
ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$kind-log.txt")
if ((${ran:-0} < least)); then
    echo "fuzz/run.sh: $kind: ${ran:-no} inputs ran in $2 s, where at least $least should" >&2
    exit 1
fi
