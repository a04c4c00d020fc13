#!/usr/bin/env python3
"""The web build in a real headless browser, tried as a parent would on a phone and a tablet:
the title drawn (compared with the committed title picture), touches alone starting the sound
and reaching a room, the back key on the title, the canvas refitted after a turn and a resize,
sound paused while the page is hidden, failed downloads shown and recovered from, a full
browser storage played from the network, the manifest and its icons, an offline reload, hashed
names kept by an unchanged rebuild, and a room's playthrough script played by the same program
in the page; should the program end, the page says so and starts it again.

    web_test.py WEBDIR REPO [--only CHECK] [--script NAME] [--program DIR --assets DIR
                --pictures DIR]
"""

import argparse
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))

import page_checks  # noqa: E402
import run_playthrough  # noqa: E402
import site_checks  # noqa: E402
import storage_checks  # noqa: E402
from devtools import Browser  # noqa: E402
from PIL import Image, ImageChops, ImageStat  # noqa: E402
from web_page import canvas_picture, log_events, screens, serve, wait_for_screen  # noqa: E402

# Mean difference per colour channel, out of 255, that still counts as the same picture: the
# browser draws with its own filtering, and the title's clouds drift.
TITLE_TOLERANCE = 18
CHECKS = ["title", "touch", "tablet", "back", "refit", "hidden", "failed-first", "failed-room",
          "resumed", "storage", "manifest", "offline", "rebuild", "update", "ended", "script"]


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
    # The room's play is what counts here, not the screen: a desktop window, not the phone's
    # three pixels per point, which only make the software renderer slower.
    browser.emulate(width=1024, height=768)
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
    parser.add_argument("--only", choices=CHECKS, action="append")
    parser.add_argument("--script", default="bathroom_playthrough.txt")
    parser.add_argument("--out", type=Path, default=Path("web-test-output"))
    parser.add_argument("--program", type=Path, help="the linked program, for the rebuild")
    parser.add_argument("--assets", type=Path, help="the built assets, for the rebuild")
    parser.add_argument("--pictures", type=Path, help="the smaller pictures' cache")
    parser.add_argument("--assets-2x", type=Path, dest="dense", help="the 2x assets, if any")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    wanted = args.only or CHECKS
    server, base = serve(args.web, args.repo)
    browser = Browser()
    # The rebuild's site with one bathroom sound changed is a newer version for the update.
    newer = args.out / "rebuild" / "changed" / "site"
    checks = {
        "title": lambda: check_title(browser, base, args.repo, args.out),
        "touch": lambda: page_checks.check_touch_only(base),
        "tablet": lambda: page_checks.check_tablet(browser, base, args.repo, args.out),
        "back": lambda: page_checks.check_back_on_title(browser, base),
        "refit": lambda: page_checks.check_refit(base),
        "hidden": lambda: page_checks.check_hidden(browser, base),
        "failed-first": lambda: page_checks.check_failed_first(browser, base, server, args.web),
        "failed-room": lambda: page_checks.check_failed_room(browser, base, server),
        "resumed": lambda: page_checks.check_resumed(browser, base, server),
        "storage": lambda: storage_checks.check_full_storage(browser, base, args.web),
        "manifest": lambda: site_checks.check_manifest(browser, base),
        "offline": lambda: site_checks.check_offline(args.web, args.repo),
        "rebuild": lambda: site_checks.check_rebuild(args.web, args.repo, args.program,
                                                     args.assets, args.pictures, args.dense,
                                                     args.out / "rebuild"),
        "update": lambda: site_checks.check_update(args.web, args.repo, newer),
        "ended": lambda: page_checks.check_ended(browser, base, server),
        "script": lambda: check_script(browser, base, args.repo, args.script),
    }
    needs_program = {"rebuild", "update"}
    try:
        for name in CHECKS:
            if name not in wanted or (name in needs_program and not args.program):
                continue
            began = time.monotonic()
            checks[name]()
            # Where the stage's time goes, for CI's budget.
            print(f"  ({name}: {time.monotonic() - began:.1f} s)")
    finally:
        (args.out / "console.txt").write_text("\n".join(browser.console))
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
