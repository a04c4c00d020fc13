#!/usr/bin/env python3
"""Puts the web build together as a static site: the program, its packages, the page, its
style, the icons and the web app manifest under names that carry a hash of their contents (so
a host may keep them for good, and an unchanged file keeps its name from one build to the
next); index.html and sw.js, which name them, keep their names. Every file that compresses is
also written gzipped (.gz) and, where Debian's brotli is installed, as brotli (.br), for a host
that serves precompressed files.

    web_site.py PROGRAMDIR PAGEDIR PACKAGEDIR ASSETSOURCES OUTDIR [--version X.Y.Z]
                [--packages-2x PACKAGEDIR]
"""

import argparse
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from web_packages import HASH_LENGTH, content_name  # noqa: E402

THEME = "#3d2c4d"
ICON_BACKGROUND = "#8fd3ff"
COMPRESSIBLE = {".js", ".wasm", ".css", ".html", ".webmanifest", ".svg", ".json"}
NAME = "sparklenook"
MASCOT = "title/sponge_buddy.svg"
MASCOT_SIZE = "220x260"


def icon_svg(buddy, size, share):
    """The mascot centred on a square of sky, taking `share` of its width."""
    inner = re.sub(r'\s(width|height)="[^"]*"', "", buddy, count=2)
    width = size * share
    mascot_width, mascot_height = (int(v) for v in MASCOT_SIZE.split("x"))
    height = width * mascot_height / mascot_width
    inner = inner.replace(
        "<svg ", f'<svg x="{(size - width) / 2:.1f}" y="{(size - height) / 2:.1f}"'
        f' width="{width:.1f}" height="{height:.1f}" ', 1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">'
            f'<rect width="{size}" height="{size}" fill="{ICON_BACKGROUND}"/>{inner}</svg>')


def prepared_mascot(assets, work):
    """The title's mascot with the palette and the shared style put in, as for the pictures."""
    pictures = assets / "pictures"
    out = work / "mascot.svg"
    subprocess.run([sys.executable, str(Path(__file__).resolve().parent / "svg_prep.py"),
                    "--palette", str(pictures / "palette.txt"),
                    "--style", str(pictures / "style.css"), "--size", MASCOT_SIZE,
                    str(pictures / MASCOT), str(out)], check=True)
    return out.read_text()


def render_icons(assets, out):
    """{role: file name} of the PNG icons, drawn by rsvg-convert as the pictures are."""
    with tempfile.TemporaryDirectory() as work:
        buddy = prepared_mascot(assets, Path(work))
    icons = {}
    # A maskable icon may be cut to a circle of 80 % of its width: the mascot stays inside.
    for role, size, share in (("icon-192", 192, 0.7), ("icon-512", 512, 0.7),
                              ("icon-maskable", 512, 0.5)):
        with tempfile.TemporaryDirectory() as work:
            svg = Path(work) / "icon.svg"
            png = Path(work) / "icon.png"
            svg.write_text(icon_svg(buddy, size, share))
            subprocess.run(["rsvg-convert", "--format", "png", "--output", str(png), str(svg)],
                           check=True)
            icons[role] = write_hashed(out, role, png.read_bytes(), ".png")
    return icons


def write_hashed(out, stem, data, suffix):
    name = content_name(stem, data, suffix)
    (out / name).write_bytes(data)
    return name


def manifest(icons):
    return {
        "name": NAME,
        "short_name": NAME,
        "description": "A cleaning game for young children",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": THEME,
        "background_color": THEME,
        "icons": [
            {"src": icons["icon-192"], "sizes": "192x192", "type": "image/png"},
            {"src": icons["icon-512"], "sizes": "512x512", "type": "image/png"},
            {"src": icons["icon-maskable"], "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }


def compress(out):
    brotli = shutil.which("brotli")
    for file in sorted(out.iterdir()):
        if file.suffix not in COMPRESSIBLE:
            continue
        data = file.read_bytes()
        # mtime 0: the same file gives the same bytes on every build.
        Path(f"{file}.gz").write_bytes(gzip.compress(data, 9, mtime=0))
        if brotli:
            subprocess.run([brotli, "--quality=11", "--force", "--keep", f"--output={file}.br",
                            str(file)], check=True)


def read_packages(package_dir, out):
    """The packages of one picture density, in fetch order, copied into the site."""
    packages = json.loads((package_dir / "packages.json").read_text())
    for entry in packages.values():
        shutil.copyfile(package_dir / entry["file"], out / entry["file"])
    return [{"name": name, **entry} for name, entry in packages.items()]


def build(program_dir, page_dir, package_dir, assets, out, release, dense_dir=None):
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    js = (program_dir / "sparklenook_web.js").read_bytes()
    wasm = (program_dir / "sparklenook_web.wasm").read_bytes()
    sets = {"packages": read_packages(package_dir, out)}
    if dense_dir:
        sets["packages2x"] = read_packages(dense_dir, out)

    names = render_icons(assets, out)
    names["version"] = release
    names["manifest"] = write_hashed(out, "manifest",
                                     json.dumps(manifest(names), indent=1).encode(),
                                     ".webmanifest")
    names["page.css"] = write_hashed(out, "page", (page_dir / "page.css").read_bytes(), ".css")
    table = {
        "program": {
            "js": write_hashed(out, "sparklenook_web", js, ".js"), "jsBytes": len(js),
            "wasm": write_hashed(out, "sparklenook_web", wasm, ".wasm"),
            "wasmBytes": len(wasm), "wasmSha256": hashlib.sha256(wasm).hexdigest(),
        },
        **sets,
    }
    names["program.wasm"] = table["program"]["wasm"]
    page = ("self.SPARKLENOOK_RELEASE = " + json.dumps(table, separators=(",", ":")) + ";\n"
            + (page_dir / "page.js").read_text())
    names["page.js"] = write_hashed(out, "page", page.encode(), ".js")

    index = (page_dir / "index.html").read_text()
    for key, name in names.items():
        index = index.replace("{{" + key + "}}", name)
    if "{{" in index:
        sys.exit(f"{page_dir / 'index.html'}: a name the site does not make: "
                 + re.search(r"\{\{[^}]*\}\}", index).group(0))
    (out / "index.html").write_text(index)

    files = sorted(p.name for p in out.iterdir())
    version = hashlib.sha256("\n".join(files).encode()).hexdigest()[:HASH_LENGTH]
    # A device keeps the packages of its own density only.
    by_set = {key: [p["file"] for p in packages] for key, packages in sets.items()}
    shared = [f for f in files if not any(f in names for names in by_set.values())]
    worker = (f"const VERSION = {json.dumps(version)};\n"
              f"const PAGE = {json.dumps(names['page.js'])};\n"
              f"const FILES = {json.dumps(['./'] + shared)};\n"
              f"const PACKAGES = {json.dumps(by_set)};\n"
              + (page_dir / "sw.js").read_text())
    (out / "sw.js").write_text(worker)
    compress(out)
    first = table["program"]["wasmBytes"] + len(js) + table["packages"][0]["bytes"]
    print(f"web site {version}: {len(files)} files; before the first frame"
          f" {first / 1e6:.2f} MB uncompressed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", type=Path)
    parser.add_argument("page", type=Path)
    parser.add_argument("packages", type=Path)
    parser.add_argument("assets", type=Path, help="the picture sources (the repository's assets/)")
    parser.add_argument("out", type=Path)
    parser.add_argument("--version", help="the release, shown in the page's source (default: "
                        "the version of the project() in the repository's CMakeLists.txt)")
    parser.add_argument("--packages-2x", type=Path, dest="dense",
                        help="the same packages with pictures at two pixels per unit")
    args = parser.parse_args()
    if args.version is None:
        top = (Path(__file__).resolve().parents[1] / "CMakeLists.txt").read_text()
        args.version = re.search(r"project\(sparklenook VERSION ([0-9.]+)", top).group(1)
    build(args.program, args.page, args.packages, args.assets, args.out, args.version,
          args.dense)


if __name__ == "__main__":
    main()
