#!/usr/bin/env python3
"""Packs the built web site into one zip for any static host, the same bytes every time.

    web_zip.py WEBDIR HOSTING.md README.md OUT.zip --folder NAME

Every file of WEBDIR (hidden ones left out) goes under NAME/ in name order with HOSTING.md
beside index.html, its %HEADERS% line replaced by README.md's table of the headers a host must
send (the one headed "| files | header |"), so the two never disagree. Each file is dated
SOURCE_DATE_EPOCH (the last commit's time) and readable by all, so two runs over the same site
give byte-identical zips.
"""
import argparse
import os
import sys
import time
import zipfile
from pathlib import Path


def entry(name, stamp):
    info = zipfile.ZipInfo(name, date_time=stamp)
    info.external_attr = 0o100644 << 16  # a plain file, rw-r--r--
    info.create_system = 3  # Unix, so unzip keeps those permissions
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def headers_table(readme):
    """The lines of README's table of headers."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    starts = [i for i, line in enumerate(lines) if line.replace(" ", "") == "|files|header|"]
    if not starts:
        sys.exit(f"{readme}: no table headed '| files | header |' of what a host must send")
    table = []
    for line in lines[starts[0]:]:
        if not line.startswith("|"):
            break
        table.append(line)
    return "\n".join(table)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web", type=Path)
    parser.add_argument("hosting", type=Path)
    parser.add_argument("readme", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--folder", required=True)
    args = parser.parse_args()

    if not (args.web / "index.html").is_file():
        sys.exit(f"{args.web}: no index.html; build the site first (bash scripts/web.sh --build)")
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch or not epoch.isdigit():
        sys.exit("SOURCE_DATE_EPOCH must be set to the last commit's time (seconds)")
    # Zip dates start in 1980 and count in two seconds.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]

    files = sorted(p for p in args.web.rglob("*") if p.is_file()
                   and not any(part.startswith(".") for part in p.relative_to(args.web).parts))
    members = [(p.relative_to(args.web).as_posix(), p.read_bytes()) for p in files]
    if any(name == "HOSTING.md" for name, _ in members):
        sys.exit(f"{args.web} has a HOSTING.md of its own")
    hosting = args.hosting.read_text(encoding="utf-8")
    if "%HEADERS%" not in hosting:
        sys.exit(f"{args.hosting}: no %HEADERS% line")
    hosting = hosting.replace("%HEADERS%", headers_table(args.readme))
    members.append(("HOSTING.md", hosting.encode("utf-8")))
    members.sort()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    partial = args.out.with_suffix(".partial")
    with zipfile.ZipFile(partial, "w") as z:
        for name, data in members:
            z.writestr(entry(f"{args.folder}/{name}", stamp), data, compresslevel=9)
    partial.replace(args.out)
    print(f"{args.out}: {len(members)} files, {args.out.stat().st_size / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
