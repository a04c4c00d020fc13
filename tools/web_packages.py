#!/usr/bin/env python3
"""Packs the built assets for the web, by the sections of assets/manifest.txt, in the order the
page fetches them: the title's first frame (its pictures), the other screens and the font, the
effects and voices they share, the looped music on its own (the largest sound by far, so the
sound can start without it), then two packages per room: its pictures, which its first frame
waits for, and its sounds. A package is its files'
bytes one after another, named by its contents (assets_NAME.HASH.data), so an unchanged package
keeps its name from one build to the next; packages.json lists each package's files and where
they lie in it. PNGs are first made smaller (web_pictures.py). The sounds may come from
another asset build (the one that encoded them for the web); a package without pictures is
then the same for every density, and keeps the one name, so a device never fetches it twice.

    web_packages.py MANIFEST ASSETDIR OUTDIR [--pictures CACHEDIR] [--prefix NAME]
                    [--sounds ASSETDIR]
"""

import argparse
import hashlib
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import web_pictures  # noqa: E402

ROOM_SECTIONS = {"garden": "garden", "bedroom": "bedroom", "kitchen": "kitchen",
                 "bathroom": "bathroom", "hand care": "handcare"}
# The title draws no text; the font comes with the screens that do (the title holds its
# touches until they are in).
TITLE_SECTIONS = {"title screen"}
ORDER = ["title", "screens", "sounds", "music",
         *(f"{room}{part}" for room in ROOM_SECTIONS.values() for part in ("", "_sounds"))]
HASH_LENGTH = 16
PREFIX = "assets"


def content_name(stem, data, suffix):
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:HASH_LENGTH]}{suffix}"


def package_of(section, name, looped):
    if section in ROOM_SECTIONS:
        return ROOM_SECTIONS[section] + ("_sounds" if name.endswith(".mp3") else "")
    if section in TITLE_SECTIONS:
        return "title"
    if name.endswith(".mp3"):
        return "music" if looped else "sounds"
    return "screens"


def packages(manifest):
    """Asset names by package, in manifest order."""
    groups = {name: [] for name in ORDER}
    section = ""
    for line in manifest.read_text().splitlines():
        found = re.match(r"^# ---- (.+?) -+\s*$", line)
        if found:
            section = found.group(1).strip()
            continue
        if not line.strip() or line.startswith("#"):
            continue
        name = line.split('"')[1] if line.startswith('"') else line.split()[0]
        looped = "loop" in line.rsplit('"', 1)[-1].split()[1:]
        groups[package_of(section, name, looped)].append(name)
    return groups


def pack(name, files, sources, out, prefix):
    """Writes one package; its entry for packages.json."""
    blob = bytearray()
    table = []
    for file in files:
        source = sources.get(file)
        if source is None or not source.is_file():
            sys.exit(f"{file}: listed in the manifest but not built")
        data = source.read_bytes()
        table.append([file, len(blob), len(blob) + len(data)])
        blob += data
    pictures = any(file.endswith(".png") for file in files)
    data_name = content_name(f"{prefix if pictures else PREFIX}_{name}", blob, ".data")
    (out / data_name).write_bytes(blob)
    return {"file": data_name, "bytes": len(blob),
            "sha256": hashlib.sha256(blob).hexdigest(), "files": table}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("manifest", type=Path)
    parser.add_argument("assets", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--pictures", type=Path,
                        help="where smaller pictures are kept (none: pictures as built)")
    parser.add_argument("--prefix", default=PREFIX, help="the packages' names begin so")
    parser.add_argument("--sounds", type=Path, help="the sounds from this asset build instead")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for old in {*args.out.glob(f"{args.prefix}_*.data"), *args.out.glob(f"{PREFIX}_*.data")}:
        old.unlink()
    groups = packages(args.manifest)
    sources = {name: (args.sounds if args.sounds and name.endswith(".mp3") else args.assets)
               / name for files in groups.values() for name in files}
    if args.pictures:
        sources.update(web_pictures.shrink_all(args.assets, args.pictures,
                                               web_pictures.default_jobs()))
    table = {}
    for name in ORDER:
        if not groups[name]:
            continue
        table[name] = pack(name, groups[name], sources, args.out, args.prefix)
        print(f"web package {name}: {len(groups[name])} files,"
              f" {table[name]['bytes'] / 1e6:.2f} MB")
    (args.out / "packages.json").write_text(json.dumps(table, indent=1) + "\n")


if __name__ == "__main__":
    main()
