#!/usr/bin/env python3
"""Times the web build as a player meets it, in headless Chromium, on a first visit (an empty
browser profile each time):

- over loopback: the first frame after the page starts to load, the bytes that came over the
  wire before it, and the cost of the game's frames on each screen of the bathroom's
  playthrough, played in real time;
- on a mid-range phone as the browser emulates it (1.6 Mbit/s down, 750 kbit/s up, 150 ms
  latency, the processor 4x slower): when the page's progress bar is first drawn and its
  longest still spell, the first frame, and a room's first frame after its tap on the room
  selection (the bathroom, tapped as soon as the selection shows); after that tap, when the
  sound device opened, when the first sound was heard (the page's sound output not silent),
  when the music's package was in, the first sound heard in the room, and how soon the
  carry of an item a second into the room is heard.

    page_bench.py WEBDIR REPO [--skip-frames]    (after bash scripts/web.sh --build)
"""

import argparse
import sys
import time
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent.parent / "tests" / "web"))
sys.path.insert(0, str(here.parent.parent / "tests" / "scripts"))

import web_page  # noqa: E402
from devtools import Browser  # noqa: E402

PHONE_NETWORK = {"down_kbit": 1600, "up_kbit": 750, "latency_ms": 150, "cpu_slowdown": 4}
BYTES_BEFORE = """(() => {
  const until = Module.firstFrameAt;
  const all = [...performance.getEntriesByType('navigation'),
               ...performance.getEntriesByType('resource')];
  return all.filter((e) => e.responseEnd <= until).reduce((n, e) => n + e.transferSize, 0);
})()"""
# Before the page's own code: notes (Date.now) when SDL opens its sound device, and each time
# a buffer it fills is not silent after one that was, i.e. when a player starts to hear a sound.
HEARING = """(() => {
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    self.benchSoundOpenedAt = Date.now();
    self.benchHeard = [];
    const node = create.apply(this, args);
    let handler = null, silent = true;
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler,
      set: (f) => {
        handler = f;
        node.addEventListener('audioprocess', f);
        node.addEventListener('audioprocess', (e) => {
          const out = e.outputBuffer;
          let quiet = true;
          for (let c = 0; c < out.numberOfChannels && quiet; ++c)
            quiet = out.getChannelData(c).every((v) => v === 0);
          if (silent && !quiet && self.benchHeard.length < 100) self.benchHeard.push(Date.now());
          silent = quiet;
        });
      },
    });
    return node;
  };
})();"""
MUSIC_IN = "Module.packageState('music', false) === 0"


def first_frame(browser):
    browser.wait_for(lambda: browser.evaluate("Module.firstFrameAt") is not None, 300,
                     "the first frame")
    return browser.evaluate("Module.firstFrameAt")


def loopback(base):
    browser = Browser()
    try:
        browser.open(f"{base}/index.html")
        at = first_frame(browser)
        print(f"loopback: first frame {at:.0f} ms after navigation,"
              f" {browser.evaluate(BYTES_BEFORE) / 1e6:.2f} MB over the wire before it")
    finally:
        browser.close()


def scene_time(browser, name):
    """Wall time (s since the epoch) of the console line that logged scene `name`."""
    for text, at in zip(browser.console, browser.console_times):
        if text.startswith("{") and f'"screen":"{name}"' in text:
            return at
    return None


def phone(base):
    browser = Browser()
    try:
        browser.emulate(**web_page.PHONE)
        browser.throttle(**PHONE_NETWORK)
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=HEARING)
        browser.open(f"{base}/index.html?log=1&seed=1")
        at = first_frame(browser)
        paint = browser.evaluate(
            "(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime")
        moves = browser.evaluate("Module.progressAt") or []  # an older page keeps no such list
        gaps = [b - a for a, b in zip([paint or 0] + moves, moves + [at])]
        print(f"phone: progress bar drawn {paint or float('nan'):.0f} ms after navigation,"
              f" longest still {max(gaps):.0f} ms; first frame {at:.0f} ms,"
              f" {browser.evaluate(BYTES_BEFORE) / 1e6:.2f} MB over the wire before it")
        web_page.wait_for_screen(browser, "Main_Screen")
        browser.pump(2.5)
        browser.touch(*web_page.page_point(browser, 532, 126))
        web_page.wait_for_screen(browser, "Level_Screen", 60)
        browser.pump(0.5)
        tapped = time.time()
        browser.touch(*web_page.page_point(browser, 857, 182))
        web_page.wait_for_screen(browser, "BathRoom_Cleaning_View", 300)
        print(f"phone: the bathroom's first frame {scene_time(browser, 'BathRoom_Cleaning_View') - tapped:.1f} s"
              f" after its tap on the room selection")
        room = scene_time(browser, "BathRoom_Cleaning_View")
        # A child's first move there: a loose item carried to its shadow, a second after.
        browser.pump(max(0.0, room + 1.0 - time.time()))
        carried = time.time()
        browser.drag(web_page.page_point(browser, 319.1, 163.2),
                     web_page.page_point(browser, 143.3, 320.4), 0.5)
        music = []
        browser.wait_for(lambda: music or browser.evaluate(MUSIC_IN) and music.append(
            time.time()), 120, "the music's package")
        browser.wait_for(lambda: any(at / 1000 >= room for at in
                                     browser.evaluate("self.benchHeard || []")), 30,
                         "a sound in the room")
        opened = browser.evaluate("self.benchSoundOpenedAt") / 1000
        heard = [at / 1000 for at in browser.evaluate("self.benchHeard")]
        after_tap = next((at for at in heard if at >= tapped), float("nan"))
        in_room = next(at for at in heard if at >= room)
        carry = next((at for at in heard if at >= carried), float("nan"))
        print(f"phone: after that tap, the sound device opened at {opened - tapped:.1f} s,"
              f" the first sound heard at {after_tap - tapped:.1f} s,"
              f" the music's package in at {music[0] - tapped:.1f} s,"
              f" the first sound in the room at {in_room - tapped:.1f} s;"
              f" an item carried {carried - tapped:.1f} s after the tap was heard"
              f" {carry - carried:.1f} s after the finger came down")
    finally:
        browser.close()


def frames(base):
    browser = Browser()
    try:
        name = "bathroom_playthrough.txt"
        browser.open(f"{base}/index.html?log=1&seed=1&script=/tests/scripts/{name}")
        worst = {}
        while "Hand_View" not in web_page.screens(browser):
            browser.pump(1.0)
            cost = browser.evaluate("Module.frameCost")
            shown = web_page.screens(browser)
            if cost and shown:
                screen = shown[-1]
                worst[screen] = max(worst.get(screen, (0, 0)), (cost["mean"], cost["longest"]))
        for screen, (mean, longest) in worst.items():
            print(f"{screen:26s} frame: busiest second's mean {mean:.2f} ms, longest {longest:.2f} ms")
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web", type=Path)
    parser.add_argument("repo", type=Path)
    parser.add_argument("--skip-frames", action="store_true", help="no frame costs")
    args = parser.parse_args()
    server, base = web_page.serve(args.web, args.repo)
    try:
        loopback(base)
        phone(base)
        if not args.skip_frames:
            frames(base)
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
