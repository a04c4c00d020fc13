#!/usr/bin/env python3
"""Checks that docs/screenshots holds what the scripts that take its pictures make now.

Every file there must be made by something: a `shot docs/screenshots/NAME` line of a script in
tests/scripts, or a script under scripts/ that names it. A picture a playthrough takes is
compared with the one its test run left in RUNS/<script name>/docs/screenshots/ (see
run_playthrough.py): it is stale when its size differs or more than a small share of its pixels
differ clearly, and the message says which command renews it. Pictures made by other scripts
(the bathroom film, which needs ffmpeg) are only checked for a maker.
"""

import argparse
import os
import struct
import sys
import zlib
from itertools import accumulate
from pathlib import Path

# A pixel differs when a channel is more than this far off; a picture is stale when more than
# this share of its pixels differ. Small enough for a lost hand or a moved card, large enough
# for the last bit of rounding between compilers.
CHANNEL_TOLERANCE = 16
PIXEL_SHARE = 0.002


def png_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at = 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def unfilter(raw, width, height, channels):
    """The pixel rows of a non-interlaced 8-bit PNG's decompressed stream."""
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            # Each channel is the running sum of its own bytes.
            for k in range(channels):
                line[k::channels] = bytes(v & 0xff for v in accumulate(line[k::channels]))
        elif kind == 2:
            line = bytearray((a + b) & 0xff for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xff
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xff
        elif kind != 0:
            raise ValueError(f"unknown row filter {kind}")
        rows.append(line)
        previous = line
    return rows


def read_png(path):
    """(width, height, RGBA rows) of an 8-bit RGB or RGBA PNG."""
    data = Path(path).read_bytes()
    header, idat = None, bytearray()
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing are compared")
    channels = 4 if colour == 6 else 3
    rows = unfilter(zlib.decompress(bytes(idat)), width, height, channels)
    if channels == 3:
        rows = [bytearray(b for i in range(0, len(r), 3) for b in (*r[i:i + 3], 255)) for r in rows]
    return width, height, rows


def differing_pixels(a, b):
    """How many pixels of two pictures of one size differ clearly."""
    count = 0
    for row_a, row_b in zip(a, b):
        if row_a == row_b:
            continue
        for i in range(0, len(row_a), 4):
            if any(abs(row_a[i + k] - row_b[i + k]) > CHANNEL_TOLERANCE for k in range(4)):
                count += 1
    return count


def staleness(committed, made):
    """Why `committed` no longer shows what `made` shows; "" when it does."""
    if committed.read_bytes() == made.read_bytes():
        return ""
    cw, ch, crows = read_png(committed)
    mw, mh, mrows = read_png(made)
    if (cw, ch) != (mw, mh):
        return f"it is {cw}x{ch}, the script makes {mw}x{mh}"
    differ = differing_pixels(crows, mrows)
    if differ <= PIXEL_SHARE * cw * ch:
        return ""
    return f"{differ} of its {cw * ch} pixels differ ({100.0 * differ / (cw * ch):.2f} %)"


def playthrough_shots(scripts_dir):
    """{file name in docs/screenshots: script} for every shot a script there takes."""
    shots = {}
    for script in sorted(scripts_dir.glob("*.txt")):
        for line in script.read_text().splitlines():
            words = line.split("#", 1)[0].split()
            if len(words) == 2 and words[0] == "shot" and words[1].startswith("docs/screenshots/"):
                shots[words[1][len("docs/screenshots/"):]] = script
    return shots


def other_makers(repo):
    """{file name in docs/screenshots: script} for the scripts under scripts/ that name one."""
    makers = {}
    for script in sorted((repo / "scripts").glob("*.sh")):
        text = script.read_text()
        for picture in (repo / "docs" / "screenshots").iterdir():
            if f"docs/screenshots/{picture.name}" in text:
                makers.setdefault(picture.name, script)
    return makers


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", type=Path, required=True, help="the source tree")
    parser.add_argument("--runs", type=Path, required=True,
                        help="where the playthrough tests left their runs")
    parser.add_argument("--program", type=Path, required=True, help="the game, for the message")
    args = parser.parse_args()

    repo = args.repo.resolve()
    shots_dir = repo / "docs" / "screenshots"
    shots = playthrough_shots(repo / "tests" / "scripts")
    others = other_makers(repo)
    # The game as a path from the source tree when it is built inside it, as the presets do.
    program = os.path.relpath(args.program.resolve(), repo)
    if program.startswith(".."):
        program = str(args.program.resolve())

    problems = []
    committed = sorted(p.name for p in shots_dir.iterdir() if p.is_file())
    for name in committed:
        if name in shots:
            script = shots[name]
            made = args.runs / script.stem / "docs" / "screenshots" / name
            renew = (f"renew it from {repo} with: {program} --headless --strict-assets --seed 1 "
                     f"--script tests/scripts/{script.name}")
            if not made.is_file():
                problems.append(f"docs/screenshots/{name}: tests/scripts/{script.name} "
                                f"did not make it in {made.parent}")
                continue
            try:
                why = staleness(shots_dir / name, made)
            except ValueError as error:
                why = f"cannot be compared ({error})"
            if why:
                problems.append(f"docs/screenshots/{name} is stale: {why}; {renew}")
        elif name not in others:
            problems.append(f"docs/screenshots/{name}: no script in tests/scripts or scripts/ "
                            f"makes it; take it in one, or remove it")
    for name, script in sorted(shots.items()):
        if name not in committed:
            problems.append(f"docs/screenshots/{name} is taken by tests/scripts/{script.name} but "
                            f"not committed: make it from {repo} with: {program} --headless "
                            f"--strict-assets --seed 1 --script tests/scripts/{script.name}")

    for problem in problems:
        print(problem, file=sys.stderr)
    compared = sum(1 for n in committed if n in shots)
    print(f"screenshots: {compared} compared with their scripts' runs, "
          f"{len(committed) - compared} made by other scripts; "
          f"{'stale or unmade: ' + str(len(problems)) if problems else 'all current'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
