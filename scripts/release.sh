#!/usr/bin/env bash
# Writes a release into dist/:
#   sparklenook_VERSION_amd64.deb     the Debian package (cpack over the ci build)
#   sparklenook-VERSION-web.zip       the web site for any static host, with its HOSTING.md
#   SHA256SUMS
# then checks them as a distribution would (lintian, desktop-file-validate, appstreamcli, the
# man page) and packs a second time to prove the same tree gives the same bytes. Dates inside
# come from the last commit (SOURCE_DATE_EPOCH); the ci preset's program is hardened and holds
# no path of its folder, so a build of the same commit elsewhere gives the same program.
#   bash scripts/release.sh           build what is missing, pack, check
#   bash scripts/release.sh --test    also play them as installed (tests/release/release_test.py):
#                                     the .deb unpacked into a folder, and as root installed with
#                                     apt and removed; the zip from a plain static server
# Builds only what the packages hold, so after scripts/test.sh it packs without compiling;
# SN_JOBS=N builds with N jobs instead of one per core.
set -euo pipefail
cd "$(dirname "$0")/.."

test_after=no
case "${1:-}" in
    --test) test_after=yes ;;
    "") ;;
    *) echo "usage: bash scripts/release.sh [--test]" >&2; exit 2 ;;
esac

bash scripts/deps.sh lintian desktop-file-utils appstream dpkg-dev man-db
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
jobs=${SN_JOBS:-$(nproc)}

# The Debian package follows Debian's layout for games (/usr/games); the program finds its
# assets the same way from there as from bin/.
cmake --preset ci -DSN_INSTALL_PROGRAM_DIR=games >/dev/null
cmake --build --preset ci -j "$jobs" --target sparklenook assets icons package_files
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/ci/CMakeCache.txt)
bash scripts/web.sh --build

work=build/release
rm -rf dist "$work"
mkdir -p dist "$work"

pack() {  # pack OUTDIR: the .deb and the zip into OUTDIR
    cpack --config build/ci/CPackConfig.cmake -B "$work/cpack" >"$work/cpack.log" ||
        { cat "$work/cpack.log" >&2; exit 1; }
    mv "$work/cpack/sparklenook_${version}_amd64.deb" "$1/"
    python3 packaging/web_zip.py build/web packaging/HOSTING.md README.md \
        "$1/sparklenook-$version-web.zip" --folder "sparklenook-$version-web"
}
pack dist
(cd dist && sha256sum -- *.deb *.zip >SHA256SUMS)

deb=dist/sparklenook_${version}_amd64.deb
echo "== lintian"
lintian_said=$(lintian --fail-on error,warning --display-info "$deb") ||
    { echo "$lintian_said"; exit 1; }
echo "$lintian_said"
# Its hardening tags are only informative; the program must not lose what dpkg-buildflags gave.
if grep -q "hardening-" <<<"$lintian_said"; then
    echo "the program is built without part of Debian's hardening (the ci preset's SN_RELEASE)" >&2
    exit 1
fi
# Any path of this folder in the program (its debug info included, which its build id hashes)
# would make a build of the same commit elsewhere give other bytes.
echo "== the program holds no path of the folder it was built in"
if grep -qaF -e "$PWD" -e "$(pwd -P)" build/ci/sparklenook; then
    echo "build/ci/sparklenook holds the path $PWD: a build in another folder would differ" >&2
    exit 1
fi
echo "== desktop-file-validate, appstreamcli, man"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
# The man page renders without a warning from groff.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$work/root/usr/share/man/man6/sparklenook.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || { echo "$man_warnings" >&2; exit 1; }

echo "== a second packing gives the same bytes"
mkdir "$work/again"
pack "$work/again" >/dev/null
for file in "$deb" "dist/sparklenook-$version-web.zip"; do
    cmp "$file" "$work/again/$(basename "$file")"
done

echo "== dist/"
ls -l dist
cat dist/SHA256SUMS
[ "$test_after" = yes ] || exit 0
# Debian's python3 has the browser test's modules (python3-websocket, python3-pil).
test=tests/release/release_test.py
/usr/bin/python3 "$test" unpacked "$deb"
if [ "$(id -u)" -eq 0 ]; then
    /usr/bin/python3 "$test" installed "$deb"
else
    echo "not root: the install with apt and dpkg -r is left out"
fi
/usr/bin/python3 "$test" web "dist/sparklenook-$version-web.zip"
