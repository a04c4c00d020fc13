"""What a child and a parent meet on a phone: touch-only sound, the back key on the title, the
canvas refitted after a turn or a resize, sound paused while the page is hidden, failed
downloads shown and recovered from, and a clean console."""

import math
import time

from PIL import Image, ImageChops, ImageFilter, ImageStat

from devtools import Browser
from web_page import (PHONE, PHONE_UPRIGHT, TABLET, audio_state, canvas_picture, element_centre,
                      log_events, page_point, screens, shown, start, wait_for_screen)

PLAY = (532, 126)  # the title's play button
HOME = (500.3, 619.2)  # the room selection's home button
BATHROOM = (857, 182)  # its bathroom picture
# The bathroom's first loose item and its shadow (tests/scripts/bathroom_playthrough.txt).
LOOSE_ITEM = ((319.1, 163.2), (143.3, 320.4))


def fail(what):
    raise SystemExit(what)


def assert_clean(browser, base):
    """No error, no uncaught exception, no failed request, nothing from another origin and
    none of the program's lines as a warning."""
    problems = [f"{level}: {text}" for origin, level, text in browser.messages
                if level == "error" or (origin == "console" and level == "warning")]
    problems += [f"uncaught: {e}" for e in browser.errors]
    problems += [f"failed request {url}: {why}" for url, why in browser.failed]
    problems += [f"request to another origin: {url}" for url in browser.requests
                 if not url.startswith(base + "/")]
    if problems:
        fail("the console of a normal run is not clean:\n  " + "\n  ".join(problems[:10]))


def tap(browser, point):
    browser.touch(*page_point(browser, *point))


def tap_to(browser, point, screen, timeout=30):
    """Taps `point` until `screen` comes: on a busy machine the game's clock lags the wall's,
    and a tap may come before the button has slid in. A tap goes only to the screen before."""
    before = screens(browser)[-1]
    end = time.time() + timeout
    while time.time() < end:
        if screens(browser)[-1] != before:
            break
        tap(browser, point)
        try:
            browser.wait_for(lambda: screens(browser)[-1] != before, 5, screen)
        except SystemExit:
            continue
    if screens(browser)[-1] != screen:
        fail(f"tapping {point} on {before} did not lead to {screen}: {screens(browser)}")


def to_selection(browser):
    wait_for_screen(browser, "Main_Screen")
    browser.pump(2.5)  # the title's pieces slide in
    tap_to(browser, PLAY, "Level_Screen")
    browser.pump(1.0)


def to_bathroom(browser):
    to_selection(browser)
    tap_to(browser, BATHROOM, "BathRoom_Cleaning_View")


def check_touch_only(base):
    """Touches alone, under the browser's own autoplay rule: the first tap starts the sound,
    the play button and a room picture answer, and the run's console stays clean."""
    browser = Browser(autoplay=False)
    try:
        start(browser, base, PHONE)
        browser.wait_for(lambda: audio_state(browser) != "none", 30, "the sound to open")
        if audio_state(browser) != "suspended":
            fail(f"sound {audio_state(browser)} before any gesture: the test cannot tell")
        to_bathroom(browser)
        if audio_state(browser) != "running":
            fail(f"after touches alone the sound is {audio_state(browser)}")
        browser.key("Escape", "Escape", 27)
        browser.pump(1.0)
        if not browser.evaluate("location.pathname.endsWith('index.html')") or shown(
                browser, "ended"):
            fail("the back key in a room left the game")
        assert_clean(browser, base)
        print(f"touch only: sound running, screens {screens(browser)}")
    finally:
        browser.close()


def check_back_on_title(browser, base):
    """Escape and Backspace on the title leave the game running: there is nothing to go back
    to. The play button still answers after them."""
    start(browser, base, PHONE)
    wait_for_screen(browser, "Main_Screen")
    browser.pump(2.5)
    for key, code, key_code in (("Escape", "Escape", 27), ("Backspace", "Backspace", 8)):
        browser.key(key, code, key_code)
        browser.pump(1.0)
        if any(e.get("ev") == "end" for e in log_events(browser)) or shown(browser, "ended"):
            fail(f"{key} on the title ended the game")
        if screens(browser)[-1] != "Main_Screen" or browser.evaluate("canvas.width") == 0:
            fail(f"{key} on the title left it: screens {screens(browser)}")
    tap_to(browser, PLAY, "Level_Screen")
    print("back key on the title: the game goes on")


def fit_problem(browser, device):
    """What keeps the canvas from being the largest 4:3 box in the viewport, centred, at the
    screen's density; None when it is."""
    w, h = device["width"], device["height"]
    scale = min(w / 1024, h / 768)
    want = (math.floor(1024 * scale), math.floor(768 * scale))
    left, top, width, height, pixels_w, pixels_h = browser.evaluate(
        "(() => { const r = canvas.getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height, canvas.width, canvas.height]; })()")
    density = device["density"]
    if (round(width), round(height)) != want or abs(left - (w - want[0]) // 2) > 1 or abs(
            top - (h - want[1]) // 2) > 1:
        return f"on {w}x{h} the canvas is {width}x{height} at {left},{top}; want {want}"
    if abs(pixels_w - want[0] * density) > 2 or abs(pixels_h - want[1] * density) > 2:
        return f"on {w}x{h} at density {density} the canvas has {pixels_w}x{pixels_h} pixels"
    return None


def settle(browser, state, wanted, what, timeout=5):
    """Waits for `state()` to be `wanted` (a page answers a resize or a hidden tab within a
    frame or two); fails saying what it was instead."""
    end = time.time() + timeout
    while state() != wanted:
        if time.time() > end:
            fail(f"{what}: {state()}")
        browser.pump(0.1)


def landed_sounds(browser, since):
    """The bathroom's sounds for an item put on its shadow, played after game time `since`."""
    return [e["file"] for e in log_events(browser) if e.get("ev") == "sound" and e["t"] > since
            and e["file"].startswith("sound_exp_")]


def carry_lands(browser, what):
    """Carries the bathroom's first loose item onto its shadow; the sounds of its landing."""
    since = log_events(browser)[-1]["t"]
    (x0, y0), (x1, y1) = LOOSE_ITEM
    browser.drag(page_point(browser, x0, y0), page_point(browser, x1, y1), 0.6)
    settle(browser, lambda: bool(landed_sounds(browser, since)), True,
           f"{what}, did a carried item land on its shadow")
    return landed_sounds(browser, since)


def check_refit(base):
    """A phone turned upright mid-room shows the turn picture over the paused game; turned
    back, the canvas fits again and a carry still lands; a resized window refits too."""
    browser = Browser()
    try:
        start(browser, base, PHONE)
        to_bathroom(browser)
        browser.pump(1.5)  # the room's tools slide in before the carry below
        browser.emulate(**PHONE_UPRIGHT)
        settle(browser, lambda: (shown(browser, "turn"), audio_state(browser)),
               (True, "suspended"), "a phone held upright: (turn picture shown, sound)")
        browser.emulate(**PHONE)
        settle(browser, lambda: (shown(browser, "turn"), audio_state(browser)),
               (False, "running"), "turned back: (turn picture shown, sound)")
        settle(browser, lambda: fit_problem(browser, PHONE), None, "turned back")
        landed = carry_lands(browser, "after the turn")
        window = {"width": 1280, "height": 720, "density": 1, "mobile": False}
        browser.emulate(**window)
        settle(browser, lambda: fit_problem(browser, window), None, "a resized window")
        print(f"refit: turned and resized; the carry landed ({landed})")
    finally:
        browser.close()


def check_hidden(browser, base):
    """Another tab in front hides the page: its sound pauses, and comes back when it shows."""
    start(browser, base, PHONE)
    browser.wait_for(lambda: audio_state(browser) == "running", 30, "the sound to run")
    tab = browser.call("Target.createTarget", url="about:blank")["targetId"]
    settle(browser, lambda: (browser.evaluate("document.visibilityState"), audio_state(browser)),
           ("hidden", "suspended"), "with another tab in front: (the page, its sound)")
    browser.call("Target.closeTarget", targetId=tab)
    settle(browser, lambda: audio_state(browser), "running", "shown again, the sound")
    print("hidden page: sound paused and resumed")


def first_visit(browser, base):
    """Nothing kept from visits before: no cached file, no offline copy."""
    browser.call("Network.clearBrowserCache")
    browser.call("Storage.clearDataForOrigin", origin=base, storageTypes="all")


def first_faults(web):
    wasm = next(web.glob("sparklenook_web.*.wasm")).name
    return [
        ("the title's package missing", "assets_title.", "404"),
        ("the program cut short", wasm, "cut"),
        ("the title's package of another version", "assets_title.", "wrong"),
    ]


def check_failed_first(browser, base, server, web):
    """A first download that fails shows the message over the progress bar, then the game
    comes by itself once a try succeeds; the message's button tries at once."""
    for number, (what, name, kind) in enumerate(first_faults(web)):
        server.faults.clear()
        server.faults["/" + name] = (1000 if number == 0 else 2, kind)
        first_visit(browser, base)
        browser.emulate(**PHONE)
        browser.open(f"{base}/index.html?log=1")
        browser.wait_for(lambda: shown(browser, "trouble"), 30, f"the message for {what}")
        if browser.evaluate("Module.firstFrameAt") is not None:
            fail(f"{what}: the game started on bytes it should have refused")
        if number == 0:
            browser.pump(2.0)
            server.faults.clear()
            browser.touch(*element_centre(browser, "#trouble .again"))
        browser.wait_for(lambda: browser.evaluate("Module.firstFrameAt") is not None, 40,
                         f"the game after {what}")
        if shown(browser, "trouble"):
            fail(f"{what}: the message stayed after the game came")
        print(f"failed first download: {what}: message, then the game")
    server.faults.clear()


def check_failed_room(browser, base, server):
    """A room whose package fails: the message, the room selection still answers, and the
    room opens once its package comes."""
    server.faults.clear()
    server.faults["/assets_bathroom."] = (1000, "404")
    first_visit(browser, base)
    start(browser, base, PHONE)
    to_selection(browser)
    tap(browser, BATHROOM)
    browser.wait_for(lambda: shown(browser, "trouble"), 30, "the message for the room")
    browser.pump(1.0)
    if screens(browser)[-1] != "Level_Screen":
        fail(f"a room that cannot come left the room selection: {screens(browser)}")
    # Still answering: home to the title and back.
    tap_to(browser, HOME, "Main_Screen")
    browser.pump(2.5)
    tap_to(browser, PLAY, "Level_Screen")
    server.faults.clear()
    browser.touch(*element_centre(browser, "#trouble .again"))
    browser.wait_for(lambda: not shown(browser, "trouble"), 30, "the room's package")
    browser.pump(1.0)
    tap_to(browser, BATHROOM, "BathRoom_Cleaning_View")
    print("failed room: message, selection usable, room after the retry")


def check_resumed(browser, base, server):
    """A package cut off half-way goes on from the byte where it stopped, and is written once
    it is whole and its hash is right."""
    server.faults.clear()
    server.ranges.clear()
    server.faults["/assets_music."] = (1, "cut")
    first_visit(browser, base)
    start(browser, base, PHONE)
    browser.wait_for(lambda: browser.evaluate("Module.packageState('music', false) === 0"), 30,
                     "the music's package after it was cut off")
    size = browser.evaluate("SPARKLENOOK_RELEASE.packages.find((p) => p.name === 'music').bytes")
    asked = [part for path, part in server.ranges if path.startswith("/assets_music.")]
    if asked != [f"bytes={size // 2}-"]:
        fail(f"the music's package, cut at {size // 2} of {size} bytes, was asked for again as"
             f" {asked or 'a whole'}")
    if shown(browser, "trouble"):
        fail("the message stayed after the package came")
    print(f"resumed: a package cut off at {size // 2} bytes was fetched on from there")


def check_ended(browser, base, server):
    """Should the program end, the page says so with a button that starts it again; nothing is
    thrown on the way."""
    server.texts["/quit.txt"] = "wait 1\nquit\n"
    browser.emulate(**PHONE)
    browser.open(f"{base}/index.html?script=/quit.txt")
    browser.wait_for(lambda: shown(browser, "ended"), 30, "the page to say the game stopped")
    browser.pump(1.0)
    if browser.errors:
        fail(f"the program's end threw: {browser.errors}")
    browser.touch(*element_centre(browser, "#ended .again"))
    browser.wait_for(lambda: browser.evaluate(
        "performance.getEntriesByType('navigation')[0].type === 'reload' &&"
        " Module.firstFrameAt !== undefined"), 60, "the game to start again")
    print("ended: the page said so and started the game again")


def detail(picture):
    """Mean difference, of 255, between a picture and itself slightly blurred: how sharp it is."""
    grey = picture.convert("L")
    return ImageStat.Stat(ImageChops.difference(grey, grey.filter(ImageFilter.GaussianBlur(1.5)))).mean[0]


def check_tablet(browser, base, repo, out):
    """A tablet gets the 2x pictures (and only them), and its title is about as sharp as the
    committed 2x title; a phone keeps the 1x ones."""
    start(browser, base, PHONE)
    if browser.evaluate("Module.pictureScale") != 1:
        fail("a phone fetched pictures at 2x")
    if not browser.evaluate("!!SPARKLENOOK_RELEASE.packages2x"):
        print("tablet: this build has no 2x pictures (SN_WEB_ASSETS_2X unset)")
        return
    start(browser, base, TABLET)
    wait_for_screen(browser, "Main_Screen")
    browser.pump(3.5)
    if browser.evaluate("Module.pictureScale") != 2:
        fail(f"a tablet draws pictures at {browser.evaluate('Module.pictureScale')}x")
    packages = [url.rsplit("/", 1)[1] for url in browser.requests if url.endswith(".data")]
    dense = browser.evaluate("SPARKLENOOK_RELEASE.packages2x.map((p) => p.file)")
    if not packages or not set(packages) <= set(dense):
        fail(f"a tablet fetched {packages}, not only its own {dense}")
    # The sounds are the web's for either density: one file, fetched once by either device.
    shared = browser.evaluate("SPARKLENOOK_RELEASE.packages.filter((p) =>"
                              " SPARKLENOOK_RELEASE.packages2x.some((q) => q.file === p.file))"
                              ".map((p) => p.name)")
    if not {"sounds", "music"} <= set(shared):
        fail(f"the tablet's sounds are not the phone's: the packages both share are {shared}")
    picture = canvas_picture(browser)
    picture.save(out / "web_tablet_title.png")
    with Image.open(repo / "docs" / "screenshots" / "title.png") as committed:
        reference = committed.convert("RGB").resize(picture.size, Image.LANCZOS)
    sharp, want = detail(picture), detail(reference)
    print(f"tablet: title detail {sharp:.2f} against the committed 2x title's {want:.2f}")
    if sharp < 0.8 * want:
        fail(f"the tablet's title is soft: detail {sharp:.2f}, the committed one {want:.2f}")
