#!/usr/bin/env bash
# Builds everything and runs every test three times: plain (GCC), under AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC), and under clang's, which also checks float and integer
# conversions and builds the fuzz targets, whose seeds it replays once; then builds the web
# version and plays it in headless Chromium; then packs the release from those builds and plays
# it as installed (scripts/release.sh --test). Any failure or sanitizer report fails the run.
# The sanitizer builds use the plain build's pictures and sounds instead of making them again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

assets="$PWD/build/ci/assets"
cmake --preset asan -DSN_PREBUILT_ASSETS="$assets"
cmake --build --preset asan -j "$jobs"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --preset asan -j "$jobs"

cmake --preset clang -DSN_PREBUILT_ASSETS="$assets"
cmake --build --preset clang -j "$jobs"
ctest --preset clang -j "$jobs"

# Tablets get the plain build's 2x pictures, in the tested site and in the release's.
export SN_WEB_ASSETS_2X="$assets"
bash scripts/web.sh --test

bash scripts/release.sh --test
