#!/usr/bin/env python3
"""Writes CHANGELOG.md's releases in the forms a Debian package carries.

  changelog.py debian CHANGELOG OUT.gz --package NAME --maintainer "Name <mail>"
      the Debian changelog, newest release first, gzip-compressed without a timestamp
  changelog.py metainfo CHANGELOG TEMPLATE OUT
      TEMPLATE with its %RELEASES% line replaced by AppStream <release> elements

The sections "## [Unreleased]" and any without a date are left out: they are not released.
"""
import argparse
import datetime
import gzip
import re
import sys
from xml.sax.saxutils import escape

SECTION = re.compile(r"^## \[([0-9]+\.[0-9]+\.[0-9]+)\] - ([0-9]{4}-[0-9]{2}-[0-9]{2})$")


def releases(path):
    """[(version, date, [item, ...]), ...] as the file lists them, newest first."""
    found = []
    for number, line in enumerate(open(path, encoding="utf-8").read().splitlines(), 1):
        if line.startswith("## "):
            match = SECTION.match(line)
            found.append((match.group(1), match.group(2), []) if match else None)
        elif found and found[-1] is not None:
            items = found[-1][2]
            if line.startswith("- "):
                items.append(line[2:].strip())
            elif line.startswith("  ") and items:
                items[-1] += " " + line.strip()
    found = [r for r in found if r is not None]
    if not found:
        sys.exit(f"{path}: no dated release section")
    return found


def plain(text):
    """Markdown's code marks and links as plain text."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    return text.replace("`", "")


def debian(args):
    lines = []
    for version, date, items in releases(args.changelog):
        day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
        lines.append(f"{args.package} ({version}) unstable; urgency=medium\n")
        for item in items or ["Release " + version + "."]:
            words, line = plain(item).split(), "  *"
            for word in words:  # wrapped at 80 columns, continued under the text
                if len(line) + 1 + len(word) > 79 and line.strip() != "*":
                    lines.append(line)
                    line = "   "
                line += " " + word
            lines.append(line)
        lines.append(f"\n -- {args.maintainer}  {day.strftime('%a, %d %b %Y %H:%M:%S %z')}\n")
    text = "\n".join(lines) + "\n"
    with open(args.out, "wb") as out:
        with gzip.GzipFile(filename="", mode="wb", fileobj=out, compresslevel=9, mtime=0) as z:
            z.write(text.encode("utf-8"))


def metainfo(args):
    rows = []
    for version, date, items in releases(args.changelog):
        rows.append(f'    <release version="{version}" date="{date}">')
        if items:
            rows.append("      <description>")
            rows.append("        <ul>")
            rows += [f"          <li>{escape(plain(item))}</li>" for item in items]
            rows.append("        </ul>")
            rows.append("      </description>")
        rows.append("    </release>")
    template = open(args.template, encoding="utf-8").read()
    if "%RELEASES%" not in template:
        sys.exit(f"{args.template}: no %RELEASES% line")
    text = re.sub(r"^[ \t]*%RELEASES%\n", lambda _: "\n".join(rows) + "\n", template, flags=re.M)
    open(args.out, "w", encoding="utf-8").write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="form", required=True)
    deb = sub.add_parser("debian")
    deb.add_argument("changelog")
    deb.add_argument("out")
    deb.add_argument("--package", required=True)
    deb.add_argument("--maintainer", required=True)
    meta = sub.add_parser("metainfo")
    meta.add_argument("changelog")
    meta.add_argument("template")
    meta.add_argument("out")
    args = parser.parse_args()
    debian(args) if args.form == "debian" else metainfo(args)


if __name__ == "__main__":
    main()
