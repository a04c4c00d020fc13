#!/usr/bin/env python3
"""Time from starting the program to its first frame in a window, as a player meets it: one
core, SDL's software renderer, a warm file cache. Prints the median over the runs; goal: at
most 150 ms.

    python3 bench/first_frame.py [--runs N] [--core C] [--program build/dev/sparklenook]

Without a display it starts its own X server (Xvfb, installed through scripts/deps.sh when
missing). Build the program first: cmake --build --preset dev --target play
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOAL_MS = 150


def start_x_server():
    """An Xvfb of our own; returns (process, display)."""
    if not shutil.which("Xvfb"):
        subprocess.run(["bash", os.path.join(ROOT, "scripts/deps.sh"), "xvfb"], check=True)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()  # written once the server takes clients
    if not number:
        server.kill()
        sys.exit("first_frame: Xvfb did not start")
    return server, ":" + number


def one_run(program, core, env):
    """Milliseconds from the start of the process to its first frame on screen, and the
    processor time the program had spent by then."""
    start = time.monotonic_ns()
    run = subprocess.Popen([program, "--quit-after-first-frame"], env=env, text=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           preexec_fn=lambda: os.sched_setaffinity(0, {core}))
    shown = None
    for line in run.stderr:
        said = re.search(r"first frame shown after (\d+) ms of processor time", line)
        if said:
            shown = ((time.monotonic_ns() - start) / 1e6, int(said.group(1)))
    if run.wait() != 0 or shown is None:
        sys.exit("first_frame: the program did not show a frame (exit status %d)" % run.returncode)
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--core", type=int, default=min(os.sched_getaffinity(0)))
    parser.add_argument("--program", default=os.path.join(ROOT, "build/dev/sparklenook"))
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit("first_frame: no program at %s; build it: cmake --build --preset dev --target play"
                 % args.program)

    env = dict(os.environ, SDL_RENDER_DRIVER="software")
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_x_server()
    try:
        one_run(args.program, args.core, env)  # fills the file cache, as a second start finds it
        runs = [one_run(args.program, args.core, env) for _ in range(args.runs)]
    finally:
        if server:
            server.terminate()
            server.wait()
    times = sorted(wall for wall, _ in runs)
    print("first frame: %.0f ms median, %.0f best, %.0f worst over %d runs "
          "(one core, SDL software renderer; goal %d ms); the program's own processor time "
          "%.0f ms median (what other work on the core cannot stretch)"
          % (statistics.median(times), times[0], times[-1], args.runs, GOAL_MS,
             statistics.median(cpu for _, cpu in runs)))
    load, cores = os.getloadavg()[0], os.cpu_count() or 1
    if load > cores / 2:
        print("note: the machine is busy (load %.0f on %d cores), so the wall times are longer "
              "than a player's" % (load, cores))


if __name__ == "__main__":
    main()
