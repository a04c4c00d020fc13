#!/usr/bin/env bash
# A long soak: EVENTS seeded random events (1,000,000 by default) through the game under
# clang's sanitizers, in runs of SOAK_RUN_EVENTS (50,000) with seeds 1, 2, ..., SOAK_JOBS
# runs at a time. After its random input each run must still leave to the room selection
# and finish every room that has a playthrough in tests/scripts. Prints the events and the
# runs that crashed, hung, got a sanitizer report or did not finish; logs in build/clang/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
per_run=${SOAK_RUN_EVENTS:-50000}
jobs=${SOAK_JOBS:-$(( ($(nproc) + 1) / 2 ))}
bash scripts/deps.sh
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$(nproc)" --target sparklenook_soak

rooms=()
for script in tests/scripts/*_playthrough.txt; do
    rooms+=(--room "$(basename "$script" _playthrough.txt)" "$script")
done
logs=build/clang/soak
rm -rf "$logs"
mkdir -p "$logs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# A sanitizer report exits with 86, apart from the soak's own 1 (a room not finished) and 3
# (a hang).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=86
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86

runs=$(( (events + per_run - 1) / per_run ))
echo "soak: $runs runs of $per_run events, $jobs at a time, rooms: ${rooms[*]}"
run_one() {
    local seed=$1 per_run=$2 logs=$3
    shift 3
    local status=0
    build/clang/sparklenook_soak --events "$per_run" --seed "$seed" "$@" >"$logs/$seed.log" 2>&1 ||
        status=$?
    echo "$status" >"$logs/$seed.status"
}
export -f run_one
seq 1 "$runs" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$per_run" "$logs" "${rooms[@]}"

total=0 crashes=0 reports=0 hangs=0 unfinished=0
for status_file in "$logs"/*.status; do
    seed=$(basename "$status_file" .status)
    status=$(cat "$status_file")
    sent=$(sed -n 's/^soak: seed [0-9]*, \([0-9]*\) random events.*/\1/p' "$logs/$seed.log")
    total=$(( total + ${sent:-0} ))
    case $status in
        0) ;;
        1) unfinished=$(( unfinished + 1 )); echo "seed $seed: a room not finished" ;;
        3) hangs=$(( hangs + 1 )); echo "seed $seed: hang" ;;
        86) reports=$(( reports + 1 )); echo "seed $seed: sanitizer report" ;;
        *) crashes=$(( crashes + 1 )); echo "seed $seed: crashed with status $status" ;;
    esac
done
echo "soak: $total random events in $runs runs: $crashes crashes, $reports sanitizer reports," \
     "$hangs hangs, $unfinished runs with a room not finished"
[ $(( crashes + reports + hangs + unfinished )) -eq 0 ]
