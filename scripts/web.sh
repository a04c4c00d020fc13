#!/usr/bin/env bash
# Builds the game for a browser and serves it on 127.0.0.1:
#   bash scripts/web.sh [--port N]   build, then serve build/web/ and print its address
#   bash scripts/web.sh --test       build, then test it in headless Chromium (no serving)
#   bash scripts/web.sh --build      build only: build/web/ is then the whole static site
# Installs what it needs; the SDL libraries for the web are built once and cached
# (scripts/web/build_libs.sh), so a second run takes seconds. SN_WEB_ASSETS_2X names a native
# build's assets (at 2x, e.g. build/dev/assets) for the tablets' sharper pictures; without it
# every screen gets the 1x ones.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --test) mode=test ;;
        --build) mode=build ;;
        --port) port=$2; shift ;;
        *) echo "usage: bash scripts/web.sh [--build | --test | --port N]" >&2; exit 2 ;;
    esac
    shift
done

bash scripts/deps.sh emscripten dpkg-dev chromium python3-websocket python3-pil pngquant optipng brotli
export NODE_PATH=/usr/share/nodejs  # emcc's optimising link runs acorn from Debian's node
# emcc runs on Debian's python, not on whichever python3 comes first on PATH (a version
# manager's shim costs a tenth of a second on each of the build's thousand emcc runs).
export EMSDK_PYTHON=/usr/bin/python3
jobs=${SN_JOBS:-$(nproc)}
prefix=${SN_WEB_CACHE:-$HOME/.cache/sparklenook-web}/prefix

# The pictures at one pixel per design unit, and the sounds encoded for the web, from a
# native asset build. The build that made the 2x assets has vetted the same particle
# descriptions: this one need not compile the engine for that again. It needs nothing of the
# web's, so it runs beside the web libraries' build and the program's configure, which leave
# cores idle (one check or library after another).
dense=${SN_WEB_ASSETS_2X:+$(realpath "$SN_WEB_ASSETS_2X")}
vet=$([ -n "$dense" ] && echo OFF || echo ON)
cmake -S . -B build/web-assets -DCMAKE_BUILD_TYPE=Release -DSN_PICTURE_SCALE=1 \
    -DSN_SOUND_ENCODING=web -DSN_VET_PARTICLES="$vet" >/dev/null
assets_log=build/web-assets/build.log
# In a process group of its own, so that an early end of this script stops all of it.
setsid cmake --build build/web-assets --target assets -j "$jobs" >"$assets_log" 2>&1 &
assets=$!
trap 'kill -- -$assets 2>/dev/null || true' EXIT

bash scripts/web/build_libs.sh
# Built for size: -Oz, and the link's wasm-opt at the same level, without debug sections.
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig emcmake cmake -S . -B build/web-cmake \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
    -DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL="-Oz -g0" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DSN_WEB_OUT="$PWD/build/web" \
    -DSN_WEB_ASSETS="$PWD/build/web-assets/assets" -DSN_WEB_ASSETS_2X="$dense" \
    >/dev/null
if ! wait $assets; then
    tail -n 40 "$assets_log"
    echo "the 1x asset build failed (whole log: $assets_log)" >&2
    exit 1
fi
trap - EXIT
echo "1x assets built (log: $assets_log)"
cmake --build build/web-cmake -j "$jobs"

case $mode in
    build) ;;
    test) ctest --test-dir build/web-cmake --output-on-failure ;;
    serve) exec /usr/bin/python3 scripts/web/serve.py build/web --port "$port" ;;
esac
