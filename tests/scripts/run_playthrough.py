#!/usr/bin/env python3
"""Plays a script with the game headless and checks its log.

The script's shots are written relative to the working directory, so the program runs inside
WORKDIR (emptied first): the committed pictures stay untouched and the run's own are left there
to look at. Exits non-zero when the program fails, a shot is missing, the scenes do not come in
the expected order or an expected sound is not played in its screen.
"""

import argparse
import json
import shutil
import subprocess
import sys
from pathlib import Path


def shot_files(script):
    files = []
    for line in script.read_text().splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) == 2 and words[0] == "shot":
            files.append(words[1])
    return files


def read_log(log):
    events = []
    for number, line in enumerate(log.read_text().splitlines(), 1):
        try:
            events.append(json.loads(line))
        except json.JSONDecodeError as error:
            raise SystemExit(f"{log}:{number}: not a JSON line ({error})")
    return events


def sounds_by_screen(events):
    """The effect files played while each screen ran, in the order the screens came."""
    runs = []
    for event in events:
        if event.get("ev") == "scene":
            runs.append((event.get("screen"), []))
        elif event.get("ev") == "sound" and runs:
            runs[-1][1].append(event.get("file"))
    return runs


def check(events, scenes, sounds):
    problems = []
    runs = sounds_by_screen(events)
    seen = [screen for screen, _ in runs]
    if seen != scenes:
        problems.append(f"scenes came as {seen}, expected {scenes}")
    for screen, file in sounds:
        if not any(s == screen and file in played for s, played in runs):
            problems.append(f"{file} was not played in {screen}")
    return problems


def expectations(script):
    """The "#: scenes A,B" and "#: sound SCREEN:FILE" lines a script starts with."""
    scenes, sounds = None, []
    for line in script.read_text().splitlines():
        words = line.split()
        if len(words) >= 3 and words[:2] == ["#:", "scenes"]:
            scenes = words[2]
        elif len(words) >= 3 and words[:2] == ["#:", "sound"]:
            sounds.append(sound_in_screen(words[2]))
    return scenes, sounds


def sound_in_screen(text):
    screen, sep, file = text.partition(":")
    if not sep or not screen or not file:
        raise argparse.ArgumentTypeError(f"expected SCREEN:FILE, got '{text}'")
    return screen, file


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("script", type=Path)
    parser.add_argument("workdir", type=Path)
    parser.add_argument("--scenes", help="the screens in order, comma-separated (default: the "
                        "script's own \"#: scenes\" line, and its \"#: sound\" lines)")
    parser.add_argument("--sound", type=sound_in_screen, action="append", default=[],
                        metavar="SCREEN:FILE", help="an effect that must play in that screen")
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()
    if args.scenes is None:
        args.scenes, sounds = expectations(args.script)
        args.sound += sounds
        if args.scenes is None:
            parser.error(f"{args.script} has no '#: scenes' line; give --scenes")

    script = args.script.resolve()
    workdir = args.workdir.resolve()
    shutil.rmtree(workdir, ignore_errors=True)
    shots = shot_files(script)
    for shot in shots:
        (workdir / shot).parent.mkdir(parents=True, exist_ok=True)
    workdir.mkdir(parents=True, exist_ok=True)
    log = workdir / "log.jsonl"

    command = [args.program, "--headless", "--strict-assets", "--seed", "1",
               "--script", str(script), "--log", str(log)]
    run = subprocess.run(command, cwd=workdir, timeout=args.timeout)
    problems = [] if run.returncode == 0 else [f"the program exited with {run.returncode}"]
    problems += [f"no shot {shot}" for shot in shots if not (workdir / shot).is_file()]
    if log.is_file():
        problems += check(read_log(log), args.scenes.split(","), args.sound)
    else:
        problems.append("no log written")

    for problem in problems:
        print(f"{script.name}: {problem}", file=sys.stderr)
    print(f"{script.name}: {'failed' if problems else 'passed'}; run left in {workdir}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
