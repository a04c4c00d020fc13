#!/usr/bin/env python3
"""Times the web build as a player meets it, in headless Chromium over loopback: the first frame
after the page starts to load (a first visit: an empty browser profile), and the cost of the
game's frames on each screen of the bathroom's playthrough, played in real time.

    page_bench.py WEBDIR REPO     (after bash scripts/web.sh --build)
"""

import argparse
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent.parent / "tests" / "web"))
sys.path.insert(0, str(here.parent.parent / "tests" / "scripts"))

import web_test  # noqa: E402
from devtools import Browser  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web", type=Path)
    parser.add_argument("repo", type=Path)
    args = parser.parse_args()
    server, base = web_test.serve(args.web, args.repo)

    browser = Browser()
    try:
        browser.open(f"{base}/index.html")
        browser.wait_for(lambda: browser.evaluate("Module.firstFrameAt") is not None, 60,
                         "the first frame")
        print(f"first frame: {browser.evaluate('Module.firstFrameAt'):.0f} ms after navigation")
    finally:
        browser.close()

    browser = Browser()
    try:
        name = "bathroom_playthrough.txt"
        browser.open(f"{base}/index.html?log=1&seed=1&script=/tests/scripts/{name}")
        worst = {}
        while "Hand_View" not in web_test.screens(browser):
            browser.pump(1.0)
            cost = browser.evaluate("Module.frameCost")
            shown = web_test.screens(browser)
            if cost and shown:
                screen = shown[-1]
                worst[screen] = max(worst.get(screen, (0, 0)), (cost["mean"], cost["longest"]))
        for screen, (mean, longest) in worst.items():
            print(f"{screen:26s} frame: busiest second's mean {mean:.2f} ms, longest {longest:.2f} ms")
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
