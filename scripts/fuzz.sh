#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS each (60 by default) under clang's AddressSanitizer
# and UndefinedBehaviorSanitizer, starting from its seeds. What a run learns gathers in
# build/clang/corpus/<target>/, an input that breaks a target in build/clang/findings/<target>/,
# the whole output in build/clang/<target>.log. Exits non-zero when any target fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh
cmake --preset clang
cmake --build --preset fuzzers -j "$(nproc)"

status=0
while read -r name seeds; do
    corpus=build/clang/corpus/$name
    findings=build/clang/findings/$name
    log=build/clang/$name.log
    mkdir -p "$corpus" "$findings"
    # A single input that takes seconds is a hang, not a slow case.
    # shellcheck disable=SC2086 # the seed folders are separate words
    if build/clang/tests/fuzz/"$name" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" $seeds >"$log" 2>&1; then
        result=passed
    else
        result=FAILED
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n "s/^stat::average_exec_per_sec: *//p" "$log")
    echo "$name: $result, ${runs:-?} runs (${speed:-?}/s), corpus $(find "$corpus" -type f | wc -l) inputs"
done <build/clang/fuzzers.txt
exit $status
