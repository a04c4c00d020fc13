#!/usr/bin/env python3
"""Turns a hand-written picture source into the SVG the renderer reads.

Replaces $colour names from the palette, injects the shared stylesheet and checks that
the drawing's width and height are the design size the manifest promises, so a node's
size on the canvas is exactly what the layout was worked out for.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

TOKEN = re.compile(r"\$([a-z][a-z0-9-]*)")


def read_palette(path):
    # Colours start with '#', so comments are whole lines only.
    palette = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if len(fields) < 2 or not re.fullmatch(r"#[0-9a-fA-F]{6}", fields[1]):
                sys.exit(f"{path}:{number}: expected 'name #rrggbb'")
            palette[fields[0]] = fields[1]
    return palette


def substitute(text, palette, where):
    def colour(match):
        name = match.group(1)
        if name not in palette:
            sys.exit(f"{where}: unknown colour ${name} (add it to the palette)")
        return palette[name]

    return TOKEN.sub(colour, text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--palette", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--size", required=True, help="design size WxH")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()

    palette = read_palette(args.palette)
    with open(args.source, encoding="utf-8") as f:
        text = substitute(f.read(), palette, args.source)
    with open(args.style, encoding="utf-8") as f:
        style = substitute(f.read(), palette, args.style)

    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        sys.exit(f"{args.source}: not well-formed XML: {error}")
    want_w, want_h = args.size.split("x")
    got_w, got_h = root.get("width", "?"), root.get("height", "?")
    if (got_w, got_h) != (want_w, want_h):
        sys.exit(f"{args.source}: drawn at {got_w}x{got_h} but the manifest says {args.size}")

    opening = re.search(r"<svg\b[^>]*>", text)
    text = text[: opening.end()] + "\n<style>" + style + "</style>" + text[opening.end():]
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
