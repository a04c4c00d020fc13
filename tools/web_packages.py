#!/usr/bin/env python3
"""Packs the built assets for the web: one first package with what every screen but the rooms
needs (title, room selection, loading screen, exit pop-up, shared sounds, particles, the font),
and one package per room, by the room sections of assets/manifest.txt. Each package is a
.data file with its loader .js, made by Emscripten's file packager and kept by the browser
(IndexedDB) for later visits. Writes packages.js, which tells the page the room packages.

    web_packages.py MANIFEST ASSETDIR OUTDIR
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOM_SECTIONS = {"garden": "garden", "bedroom": "bedroom", "kitchen": "kitchen",
                 "bathroom": "bathroom", "hand care": "handcare"}
FILE_PACKAGER = Path("/usr/share/emscripten/tools/file_packager.py")


def packages(manifest):
    """Asset names by package, in manifest order."""
    groups = {"core": []}
    current = "core"
    for line in manifest.read_text().splitlines():
        section = re.match(r"^# ---- (.+?) -+\s*$", line)
        if section:
            current = ROOM_SECTIONS.get(section.group(1).strip(), "core")
            groups.setdefault(current, [])
            continue
        if not line.strip() or line.startswith("#"):
            continue
        name = line.split('"')[1] if line.startswith('"') else line.split()[0]
        groups[current].append(name)
    return groups


def pack(name, files, assets, out):
    with tempfile.TemporaryDirectory() as staging:
        root = Path(staging)
        for file in files:
            source = assets / file
            if not source.is_file():
                sys.exit(f"{source}: listed in the manifest but not built")
            (root / file).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, root / file)
        data = out / f"assets_{name}.data"
        subprocess.run([sys.executable, str(FILE_PACKAGER), str(data),
                        "--preload", f"{root}@/assets", "--use-preload-cache",
                        f"--js-output={out / f'assets_{name}.js'}"],
                       check=True, stdout=subprocess.DEVNULL)
        return data.stat().st_size


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("manifest", type=Path)
    parser.add_argument("assets", type=Path)
    parser.add_argument("out", type=Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    rooms = []
    for name, files in packages(args.manifest).items():
        if not files:
            continue
        size = pack(name, files, args.assets, args.out)
        print(f"web package {name}: {len(files)} files, {size / 1e6:.2f} MB")
        if name != "core":
            rooms.append(f"assets_{name}.js")
    (args.out / "packages.js").write_text(
        "window.SPARKLENOOK_ROOM_PACKAGES = " + json.dumps(rooms) + ";\n")


if __name__ == "__main__":
    main()
