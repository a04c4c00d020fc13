#!/usr/bin/env python3
"""Compares what the window shows with the game's own shot of the same frame: the garden with
its exit pop-up open (everything stands still), drawn 1:1 in a 1024 x 768 window and taken by
`shot`. Prints each picture's edge sharpness (the mean luminance step across its edges, 0..1)
and how many pixels differ.

    python3 bench/window_vs_shot.py [--program build/dev/sparklenook] [--keep DIR]

Needs python3-pil (Debian) for the window grab; without a display it starts its own X server
(Xvfb), as bench/first_frame.py does. Set SDL_RENDER_DRIVER (software, opengl, ...) to pick the
window's renderer.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_frame import ROOT, start_x_server  # noqa: E402

SCRIPT = """wait 2.5
tap 532 126
wait 3
tap 174.9 560
wait 1.5
key back
wait 1
shot {shot}
wait 30
"""


def sharpness(picture):
    """Mean luminance step (0..1) across the edges: over neighbouring pixels a step of 5 % or
    more apart. A blurred edge is two half steps, or none big enough to count."""
    grey = picture.convert("L")
    w, h = grey.size
    px = grey.load()
    total = count = 0
    for y in range(h - 1):
        for x in range(w - 1):
            p = px[x, y]
            for step in (abs(px[x + 1, y] - p), abs(px[x, y + 1] - p)):
                if step >= 13:
                    total += step
                    count += 1
    return total / (255 * count) if count else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build/dev/sparklenook"))
    parser.add_argument("--keep", help="a folder to leave both pictures in")
    args = parser.parse_args()
    try:
        from PIL import Image, ImageChops, ImageGrab
    except ImportError:
        sys.exit("window_vs_shot: needs python3-pil (apt-get install python3-pil)")

    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_x_server()
    work = args.keep or tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)
    shot = os.path.join(work, "shot.png")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.format(shot=shot))
    if os.path.exists(shot):
        os.remove(shot)
    game = subprocess.Popen([args.program, "--frame", "1024x768", "--script", script], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(300):
            if os.path.exists(shot):
                break
            time.sleep(0.1)
        else:
            sys.exit("window_vs_shot: the game took no shot")
        time.sleep(1.0)  # the pop-up stands still: the window shows the shot's frame
        screen = ImageGrab.grab(xdisplay=env["DISPLAY"]).convert("RGB")
    finally:
        game.kill()
        game.wait()
        if server:
            server.kill()
    taken = Image.open(shot).convert("RGB")
    # The window is centred on the screen, as it opens.
    left = (screen.width - taken.width) // 2
    top = (screen.height - taken.height) // 2
    window = screen.crop((left, top, left + taken.width, top + taken.height))
    window.save(os.path.join(work, "window.png"))
    diff = ImageChops.difference(window, taken).convert("L")
    differ = sum(1 for v in diff.getdata() if v > 16)
    print(f"window sharpness {sharpness(window):.4f}, shot sharpness {sharpness(taken):.4f}, "
          f"{differ} of {taken.width * taken.height} pixels differ by more than 16 "
          f"(pictures in {work})")


if __name__ == "__main__":
    main()
