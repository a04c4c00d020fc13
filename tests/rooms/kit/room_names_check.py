#!/usr/bin/env python3
"""Fails when two headers under rooms/ define the same constant outside any namespace.

The rooms are one library. Two headers that both define a global inline constant of one name
with different values break the one-definition rule without a word from the compiler, and an
unoptimised build then uses one room's value in the other room.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

CONSTANT = re.compile(r"^inline constexpr\b.*?\b(k[A-Z]\w*)\s*(\{|=|\[)")
OPENS = re.compile(r"^namespace(\s+\w+)?\s*\{")
CLOSES = re.compile(r"^\}\s*//\s*namespace")


def global_constants(header):
    depth = 0
    for number, line in enumerate(header.read_text().splitlines(), 1):
        if OPENS.match(line):
            depth += 1
        elif CLOSES.match(line):
            depth -= 1
        elif depth == 0 and (match := CONSTANT.match(line)):
            yield match.group(1), number


def main():
    rooms = Path(sys.argv[1])
    places = defaultdict(list)
    for header in sorted(rooms.rglob("*.h")):
        for name, number in global_constants(header):
            places[name].append(f"{header.relative_to(rooms.parent)}:{number}")
    clashes = {name: where for name, where in places.items() if len(where) > 1}
    for name, where in sorted(clashes.items()):
        print(f"{name} is defined outside a namespace in {', '.join(where)}: put each room's "
              "constants in a namespace named after the room", file=sys.stderr)
    print(f"room names: {len(places)} global constants, {len(clashes)} defined twice")
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
