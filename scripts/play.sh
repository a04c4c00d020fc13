#!/usr/bin/env bash
# Builds the game and its assets, then starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec ./build/dev/sparklenook "$@"
