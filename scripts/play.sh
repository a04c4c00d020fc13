#!/usr/bin/env bash
# Builds the game and its assets (nothing else, on every core), then starts it in a window.
# Once built, a second run starts the game at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
if [ -f build/dev/CMakeCache.txt ]; then
    cmake --preset dev >/dev/null
else
    cmake --preset dev
fi
cmake --build --preset dev --target play -j "$(nproc)"
exec ./build/dev/sparklenook "$@"
