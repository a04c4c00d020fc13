#!/usr/bin/env python3
"""Two launches of the game headless with one --config-dir: what the first leaves behind, the
second takes back.

The first run turns the sound off in the grown-ups' panel (a long press on the title's corner,
without the gate: --no-parental-gate) and then plays the garden to its end by its playthrough
script. The settings file must then say so, and the second run must start muted and show a
star on the garden's picture alone.
"""

import argparse
import json
import shutil
import subprocess
import sys
from pathlib import Path

# On the title, after its slide-ins: the corner held, the panel's sound button, its close button.
PANEL = """wait 2.5
down 980 720
wait 1.6
up 980 720
wait 0.1
tap 512 436
wait 0.1
tap 796 570
wait 0.1
"""

# To the room selection, its scene dumped.
ROOM_SELECTION = """wait 2.5
tap 532 126
wait 3
dump level.json
"""


def play(program, workdir, config, script_text, extra=()):
    script = workdir / "script.txt"
    script.write_text(script_text)
    log = workdir / "log.jsonl"
    command = [str(program), "--headless", "--strict-assets", "--seed", "1", "--config-dir",
               str(config), "--script", str(script), "--log", str(log), *extra]
    run = subprocess.run(command, cwd=workdir, timeout=600)
    if run.returncode != 0:
        raise SystemExit(f"{' '.join(command)} exited with {run.returncode}")
    return [json.loads(line) for line in log.read_text().splitlines()]


def names(node):
    yield node.get("name", "")
    for child in node.get("children", []):
        yield from names(child)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", type=Path)
    parser.add_argument("garden_script", type=Path)
    parser.add_argument("workdir", type=Path)
    args = parser.parse_args()

    workdir = args.workdir.resolve()
    shutil.rmtree(workdir, ignore_errors=True)
    workdir.mkdir(parents=True)
    config = workdir / "config"
    problems = []

    first = play(args.program, workdir, config, PANEL + args.garden_script.read_text(),
                 ["--no-parental-gate"])
    if not any(e.get("ev") == "mute" and e.get("on") is True for e in first):
        problems.append("the first run's panel did not turn the sound off")
    stored = json.loads((config / "settings.json").read_text())
    wanted = {"version": 1, "muted": True, "finished": ["garden"]}
    if stored != wanted:
        problems.append(f"the settings file holds {stored}, expected {wanted}")

    second = play(args.program, workdir, config, ROOM_SELECTION)
    launch = [e for e in second if e.get("t") == 0]
    mutes = [e for e in launch if e.get("ev") == "mute"]
    music = [i for i, e in enumerate(launch) if e.get("ev") == "music"]
    if not mutes or not mutes[0].get("on") or not music or launch.index(mutes[0]) > music[0]:
        problems.append("the second run did not start muted before its music")
    settings_lines = [e for e in second if e.get("ev") == "log" and e.get("tag") == "settings"]
    if settings_lines:
        problems.append(f"the second run complained about its settings: {settings_lines}")
    scene = json.loads((workdir / "level.json").read_text())
    stars = sorted(n for n in names(scene["root"]) if n.endswith("Star"))
    if stars != ["gardenStar"]:
        problems.append(f"the room selection shows the stars {stars}, expected ['gardenStar']")

    for problem in problems:
        print(f"settings round trip: {problem}", file=sys.stderr)
    print(f"settings round trip: {'failed' if problems else 'passed'}; runs left in {workdir}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
