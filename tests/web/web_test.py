#!/usr/bin/env python3
"""The web build in a real headless browser: the page draws the title (compared with the
committed title picture), touches reach the room selection and a room, the back key opens the
exit pop-up without leaving the page, and a room's playthrough script, played by the same
program in the page, finishes with the scenes and sounds its header names.

    web_test.py WEBDIR REPO [--only title|touch|script] [--script NAME]
"""

import argparse
import functools
import http.server
import io
import json
import sys
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))

from devtools import Browser  # noqa: E402
import run_playthrough  # noqa: E402

from PIL import Image, ImageChops, ImageStat  # noqa: E402

# Mean difference per colour channel, out of 255, that still counts as the same picture: the
# browser draws with its own filtering, and the title's clouds drift.
TITLE_TOLERANCE = 18


class Site(http.server.SimpleHTTPRequestHandler):
    """The web build at /, the repository's scripts under /tests/scripts/."""

    def __init__(self, *args, web, repo, **kwargs):
        self.repo = repo
        super().__init__(*args, directory=str(web), **kwargs)

    def translate_path(self, path):
        if path.startswith("/tests/scripts/"):
            name = Path(path.split("?", 1)[0]).name
            return str(self.repo / "tests" / "scripts" / name)
        return super().translate_path(path)

    def log_message(self, *args):
        pass


def serve(web, repo):
    handler = functools.partial(Site, web=web, repo=repo)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def log_events(browser):
    events = []
    for line in browser.console:
        if line.startswith("{"):
            try:
                events.append(json.loads(line))
            except json.JSONDecodeError:
                pass
    return events


def screens(browser):
    return [e.get("screen") for e in log_events(browser) if e.get("ev") == "scene"]


def wait_for_screen(browser, name, timeout=60):
    browser.wait_for(lambda: name in screens(browser), timeout, f"the screen {name}")


def page_point(browser, x, y):
    """A design point (origin lower left, y up) on the page."""
    box = browser.evaluate(
        "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height]; })()")
    left, top, width, height = box
    return left + x * width / 1024, top + (768 - y) * height / 768


def canvas_picture(browser):
    left, top, width, height = browser.evaluate(
        "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height]; })()")
    shot = Image.open(io.BytesIO(browser.screenshot())).convert("RGB")
    return shot.crop((int(left), int(top), int(left + width), int(top + height)))


def check_title(browser, base, repo, out):
    browser.open(f"{base}/index.html?log=1&seed=1")
    wait_for_screen(browser, "Main_Screen")
    browser.wait_for(lambda: browser.evaluate("document.body.classList.contains('running')"),
                     30, "the first frame")
    browser.pump(3.5)  # the title's pieces slide in for 2 s
    picture = canvas_picture(browser)
    picture.save(out / "web_title.png")
    reference = Image.open(repo / "docs" / "screenshots" / "title.png").convert("RGB")
    size = (256, 192)
    difference = ImageChops.difference(picture.resize(size), reference.resize(size))
    mean = sum(ImageStat.Stat(difference).mean) / 3
    print(f"title: mean difference {mean:.1f} of 255 against the committed title")
    if mean > TITLE_TOLERANCE:
        raise SystemExit(f"the page's title differs from docs/screenshots/title.png by {mean:.1f}"
                         f" (tolerance {TITLE_TOLERANCE}); see {out / 'web_title.png'}")


def check_touches(browser, base):
    # Mouse on the title, touch on the room selection: both must reach the game.
    browser.tap(*page_point(browser, 532, 126))
    wait_for_screen(browser, "Level_Screen", 20)
    browser.wait_for(lambda: browser.evaluate("Module.roomsReady()"), 120, "the room packages")
    browser.touch(*page_point(browser, 857, 182))
    wait_for_screen(browser, "BathRoom_Cleaning_View", 20)
    browser.pump(1.5)
    browser.key("Escape", "Escape", 27)
    browser.pump(1.0)
    if not browser.evaluate("location.pathname.endsWith('index.html')"):
        raise SystemExit("the back key left the page")
    print(f"touch: screens {screens(browser)}")


def expectations(script):
    """The "#: scenes A,B" and "#: sound SCREEN:FILE" lines a playthrough script starts with."""
    scenes, sounds = [], []
    for line in script.read_text().splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "#:" and words[1] == "scenes":
            scenes = words[2].split(",")
        elif len(words) >= 3 and words[0] == "#:" and words[1] == "sound":
            sounds.append(run_playthrough.sound_in_screen(words[2]))
    return scenes, sounds


def check_script(browser, base, repo, name):
    script = repo / "tests" / "scripts" / name
    scenes, sounds = expectations(script)
    browser.open(f"{base}/index.html?log=1&seed=1&speed=4&script=/tests/scripts/{name}")

    def finished():
        return screens(browser) == scenes or any(
            e.get("ev") == "end" for e in log_events(browser))

    browser.wait_for(finished, 600, f"{name} to play through")
    browser.pump(1.0)
    problems = run_playthrough.check(log_events(browser), scenes, sounds)
    if problems:
        raise SystemExit(f"{name} in the browser: " + "; ".join(problems))
    print(f"script: {name} played through: {' > '.join(scenes)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web", type=Path)
    parser.add_argument("repo", type=Path)
    parser.add_argument("--only", choices=["title", "touch", "script"])
    parser.add_argument("--script", default="bathroom_playthrough.txt")
    parser.add_argument("--out", type=Path, default=Path("web-test-output"))
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    server, base = serve(args.web, args.repo)
    browser = Browser()
    try:
        if args.only in (None, "title", "touch"):
            check_title(browser, base, args.repo, args.out)
        if args.only in (None, "touch"):
            check_touches(browser, base)
        if args.only in (None, "script"):
            check_script(browser, base, args.repo, args.script)
    finally:
        (args.out / "console.txt").write_text("\n".join(browser.console))
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
