#!/usr/bin/env python3
"""Makes the web build's pictures smaller: each PNG is quantised by pngquant where the result
looks the same as the original side by side (a mean difference of at most 1.5 of 255 per
channel and no pixel off by more than 24), else recompressed losslessly by optipng. Results
are kept by the original's hash in CACHEDIR, so a rebuild redoes only changed pictures.

    web_pictures.py ASSETDIR CACHEDIR [--jobs N]

Prints one line per run: how many pictures were quantised, how many kept lossless, and the
bytes before and after.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

MEAN_LIMIT = 1.5
LARGEST_LIMIT = 24
# Bump when the recipe changes: cached results of an older one are not reused.
RECIPE = "pngquant-q80-s6 else optipng-o2 v1"


def premultiplied(picture):
    """RGBA with colour weighted by alpha: what a pixel adds to the frame, so that the colour
    of a clear pixel, which nobody sees, does not count."""
    rgba = picture.convert("RGBA")
    alpha = rgba.getchannel("A")
    channels = [ImageChops.multiply(c, alpha) for c in rgba.split()[:3]]
    return Image.merge("RGBA", (*channels, alpha))


def difference(original, candidate):
    """(mean over channels of the mean difference, largest difference) of two PNG files."""
    with Image.open(original) as a, Image.open(candidate) as b:
        if a.size != b.size:
            return float("inf"), 255
        d = ImageChops.difference(premultiplied(a), premultiplied(b))
    mean = sum(ImageStat.Stat(d).mean) / 4
    largest = max(high for _low, high in d.getextrema())
    return mean, largest


def shrink(source, out):
    """Writes the smaller picture for `source` to `out`; True when it was quantised."""
    with tempfile.TemporaryDirectory() as work:
        quantised = Path(work) / "q.png"
        # Exit 98/99: pngquant could not reach the quality; the lossless one is used.
        q = subprocess.run(["pngquant", "--quality=80-100", "--speed", "6", "--strip",
                            "--force", "--output", str(quantised), str(source)])
        use_quantised = q.returncode == 0
        if use_quantised:
            mean, largest = difference(source, quantised)
            use_quantised = mean <= MEAN_LIMIT and largest <= LARGEST_LIMIT
        if use_quantised:
            best = quantised
        else:
            best = Path(work) / "o.png"
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", "-out", str(best),
                            str(source)], check=True)
        if best.stat().st_size >= source.stat().st_size:
            best = source
            use_quantised = False
        # Pictures of the same bytes share `out` and may be shrunk at the same time.
        partial = out.with_suffix(f".{threading.get_ident()}.part")
        shutil.copyfile(best, partial)
        partial.replace(out)
        if use_quantised:
            out.with_suffix(".quantised").touch()
        return use_quantised


def cached(source, cache):
    digest = hashlib.sha256(RECIPE.encode() + source.read_bytes()).hexdigest()[:24]
    out = cache / f"{digest}.png"
    if not out.exists():
        shrink(source, out)
    return out, out.with_suffix(".quantised").exists()


def shrink_all(assets, cache, jobs):
    """{asset name: smaller file} for every PNG under `assets`."""
    cache.mkdir(parents=True, exist_ok=True)
    names = sorted(p.relative_to(assets).as_posix() for p in assets.rglob("*.png"))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda n: cached(assets / n, cache), names))
    before = sum((assets / n).stat().st_size for n in names)
    after = sum(out.stat().st_size for out, _ in results)
    quantised = sum(1 for _, q in results if q)
    print(f"web pictures: {quantised} quantised, {len(names) - quantised} lossless,"
          f" {before / 1e6:.2f} MB to {after / 1e6:.2f} MB")
    return {name: out for name, (out, _) in zip(names, results)}


def default_jobs():
    return max(1, min(8, len(os.sched_getaffinity(0))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets", type=Path)
    parser.add_argument("cache", type=Path)
    parser.add_argument("--jobs", type=int, default=default_jobs())
    args = parser.parse_args()
    if not args.assets.is_dir():
        sys.exit(f"{args.assets}: no such asset directory")
    shrink_all(args.assets, args.cache, args.jobs)


if __name__ == "__main__":
    main()
