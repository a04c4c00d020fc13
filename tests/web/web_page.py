"""The web build as a browser meets it, for the browser tests and the page bench: the site
served as its serve command serves it (with downloads that fail on purpose), the game's log
read off the console, and design points put on the page."""

import http.server
import io
import json
import sys
import threading
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here))
sys.path.insert(0, str(here.parents[1] / "scripts" / "web"))

import serve as served  # noqa: E402
from PIL import Image  # noqa: E402

# Devices as a parent would try them: CSS pixels, density, touch only.
PHONE = {"width": 844, "height": 390, "density": 3, "mobile": True}
PHONE_UPRIGHT = {"width": 390, "height": 844, "density": 3, "mobile": True}
TABLET = {"width": 1024, "height": 768, "density": 2, "mobile": True}


class Site(served.Site):
    """The web build as its serve command serves it, the repository's scripts under
    /tests/scripts/, and downloads that fail on purpose (`faults`)."""

    repo = Path(".")
    # Path prefix -> how often it still fails, and how: "404", "cut" (half the bytes) or
    # "wrong" (bytes of another file).
    faults = {}

    texts = {}  # path -> text served there
    ranges = []  # (path, Range header) of every request that asked for part of a file

    def special(self, path):
        if "Range" in self.headers:
            self.ranges.append((path, self.headers["Range"]))
        if path in self.texts:
            return 200, {"Content-Type": "text/plain"}, self.texts[path].encode()
        if path.startswith("/tests/scripts/"):
            file = self.repo / "tests" / "scripts" / Path(path).name
            return 200, {"Content-Type": "text/plain"}, file.read_bytes()
        for prefix, (count, kind) in list(self.faults.items()):
            if not path.startswith(prefix) or count <= 0:
                continue
            self.faults[prefix] = (count - 1, kind)
            if kind == "404":
                return 404, {"Content-Type": "text/plain"}, b"gone\n"
            body = (self.root / path.lstrip("/")).read_bytes()
            if kind == "cut":
                return 200, {"Content-Type": "application/octet-stream",
                             "Cache-Control": "no-store"}, body[: len(body) // 2]
            return 200, {"Content-Type": "application/octet-stream",
                         "Cache-Control": "no-store"}, bytes(reversed(body))
        return None


def serve(web, repo):
    handler = type("TestSite", (Site,),
                   {"root": Path(web), "repo": Path(repo), "faults": {}, "texts": {},
                    "ranges": []})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    server.faults = handler.faults
    server.texts = handler.texts
    server.ranges = handler.ranges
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
    """The canvas as the screen shows it, in device pixels."""
    left, top, width, height, density = browser.evaluate(
        "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height, devicePixelRatio]; })()")
    shot = Image.open(io.BytesIO(browser.screenshot())).convert("RGB")
    return shot.crop(tuple(round(v * density) for v in
                           (left, top, left + width, top + height)))


def start(browser, base, device, query="log=1&seed=1"):
    """Opens the game on `device` and waits for its first frame."""
    browser.emulate(**device)
    browser.open(f"{base}/index.html?{query}")
    browser.wait_for(lambda: browser.evaluate("Module.firstFrameAt") is not None, 60,
                     "the first frame")


def audio_state(browser):
    return browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ?"
                            " Module.SDL2.audioContext.state : 'none'")


def shown(browser, element):
    return browser.evaluate(f"!document.getElementById('{element}').hidden")


def element_centre(browser, selector):
    return browser.evaluate(
        f"(() => {{ const r = document.querySelector('{selector}').getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
