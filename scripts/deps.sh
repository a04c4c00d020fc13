#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the asset pipeline and the tests need, and any
# named on the command line (what a tool needs beyond them, e.g. `deps.sh xvfb`).
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
    build-essential dpkg-dev cmake pkg-config git
    clang-14 libclang-rt-14-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev nlohmann-json3-dev
    librsvg2-bin librsvg2-dev libcairo2-dev help2man
    festival festvox-us-slt-hts espeak-ng sox libsox-fmt-mp3 lame mpg123 libmpg123-dev
    abcmidi fluidsynth fluid-soundfont-gm
    fonts-comic-neue
    openjdk-17-jdk-headless
    python3
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
