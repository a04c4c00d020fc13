#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, FreeType, SDL2_ttf, zlib, libpng and pugixml for
# WebAssembly, for size (-Oz), from
# Debian's own source packages, once, and adds Debian's nlohmann-json headers. The result is cached outside the build tree (in
# $SN_WEB_CACHE, default ~/.cache/sparklenook-web) and reused while this script is unchanged.
set -euo pipefail

cache=${SN_WEB_CACHE:-$HOME/.cache/sparklenook-web}
prefix=$cache/prefix
stamp=$prefix/.built-by
here=$(dirname "$0")
want=$(cat "$0" "$here"/*.cmake | sha256sum | cut -c1-16)
# Several builds may share the cache: one builds, the others wait for it and then take it.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    echo "web libraries: cached in $prefix"
    exit 0
fi

jobs=${SN_JOBS:-$(nproc)}
src=$cache/src
apt_dir=$cache/apt
rm -rf "$prefix" "$src"
mkdir -p "$prefix" "$src" "$apt_dir/parts" "$apt_dir/lists/partial"

# A source list of our own, so the machine's apt configuration is left alone: the main
# archive's stanza only, since the security mirror does not always carry the sources.
awk -v RS= -v ORS='\n\n' '!/debian-security/' /etc/apt/sources.list.d/debian.sources |
    sed 's/^Types: deb$/Types: deb-src/' >"$apt_dir/parts/debsrc.sources"
apt_opts=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists")
apt-get "${apt_opts[@]}" -q update
(cd "$src" && apt-get "${apt_opts[@]}" -q source --download-only \
    libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype pugixml zlib libpng1.6)
(cd "$src" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)

dir_of() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# FreeType with only what the game's one font needs: it is OpenType with CFF outlines (Comic
# Neue), drawn antialiased with the CFF driver's own hinting. The other font drivers, the
# auto-hinter and the other renderers were a fifth of the program; glyph names need no Adobe
# list and there are no Mac resource forks or SVG glyphs to read.
ft=$(dir_of freetype)
cat >"$ft/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
sed -i -E 's@^#define (FT_CONFIG_OPTION_(ADOBE_GLYPH_LIST|MAC_FONTS|SVG))$@/* #undef \1 */@' \
    "$ft/include/freetype/config/ftoption.h"

# Each configure check is a small project of its own, which asked emcc for its version twice
# more unless it is handed down: a third of every check's time.
build() {
    local dir=$1
    shift
    emcmake cmake -S "$dir" -B "$dir/build-em" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES="CMAKE_C_COMPILER_VERSION;EMSCRIPTEN_VERSION" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/build-em.log" 2>&1 ||
        { tail -n 30 "$dir/build-em.log"; exit 1; }
    emmake make -C "$dir/build-em" -j "$jobs" install >>"$dir/build-em.log" 2>&1 ||
        { tail -n 30 "$dir/build-em.log"; exit 1; }
    echo "web libraries: built $(basename "$dir")"
}

# zlib's own CMake file insists on a shared library; its configure script does not.
build_zlib() {
    (cd "$1" && CFLAGS=-Oz emconfigure ./configure --static --prefix="$prefix" >build-em.log 2>&1 &&
        emmake make -j "$jobs" install >>build-em.log 2>&1) || { tail -n 30 "$1/build-em.log"; exit 1; }
    echo "web libraries: built $(basename "$1")"
}

build "$(dir_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF &
pugi=$!
# Shots are written with libpng, over zlib; FreeType uses the same zlib rather than its own
# copy, which would clash with it.
(build_zlib "$(dir_of zlib)" &&
    build "$(dir_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$prefix" &&
    build "$ft" -DFT_REQUIRE_ZLIB=TRUE -DZLIB_ROOT="$prefix" \
        -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE \
        -DFT_DISABLE_BROTLI=TRUE) &
png=$!
# SDL2's configure runs ~160 checks one by one (a few minutes on any machine); for the versions
# whose results we know, it is handed them instead. The small libraries build meanwhile.
sdl=$(dir_of libsdl2)
sdl_version=$(basename "$sdl" | sed -E 's/^libsdl2-([0-9.]+).*/\1/')
known=$here/sdl2-$sdl_version-emscripten-$(emcc -dumpversion).cmake
sdl_checks=()
[ -f "$known" ] && sdl_checks=(-C "$known")
# SDL's own iconv does the little the game needs (UTF-8 to and from UCS); the C library's
# would bring its tables for every legacy charset into the program. The game needs video,
# events, sound and timers: no joysticks, haptics, sensors, battery or locale, no dummy drivers.
# The software renderer draws only a script's shots: it keeps SDL's general blitter, without the
# fast paths for blending, scaling, conversions, YUV, RLE, 565 and sub-byte pixels (the engine
# converts the pictures it loads itself; palettes keep theirs).
build "$sdl" "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_SYSTEM_ICONV=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_HIDAPI=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
    -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF \
    -DCMAKE_C_FLAGS="-DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_AUTO=0 \
-DSDL_HAVE_BLIT_N=0 -DSDL_HAVE_BLIT_N_RGB565=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0"
wait $pugi $png

build "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
img=$!
build "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_VORBIS= -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF &
mix=$!
build "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
ttf=$!
wait $img $mix $ttf

# Static CMake builds of the three SDL libraries install no pkg-config files.
pc() {
    cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the web
Version: 2
Requires: sdl2 $3
Libs: -L\${libdir} -l$2
Cflags: -I\${includedir}/SDL2
PC
}
mkdir -p "$prefix/lib/pkgconfig"
pc SDL2_image SDL2_image ""
pc SDL2_mixer SDL2_mixer ""
pc SDL2_ttf SDL2_ttf freetype2
# nlohmann-json is headers only: Debian's copy serves the web as it is.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
echo "$want" >"$stamp"
echo "web libraries: ready in $prefix"
