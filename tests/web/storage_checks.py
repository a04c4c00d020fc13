"""A browser with no room left for the game's offline copy: the game, a room and the settings
play on from the network, nothing is kept half, nothing waits for good, and the console stays
quiet."""

from page_checks import (assert_clean, carry_lands, fail, first_visit, settle, to_bathroom,
                         to_selection)
from site_checks import every_package_in
from web_page import PHONE, start

MUTE = ("m", "KeyM", 77)
REFUSED = "cannot save to localStorage"
# What a failed install may leave among the workers' reports: the browser's note, and the
# worker's reason.
INSTALL_FAILED = ("not kept for offline play", "failed to install")

# Fills localStorage to its last character; how many characters that took.
FILL_LOCAL_STORAGE = """(() => {
  let text = '';
  for (let n = 1 << 23; n >= 1; n >>= 1) {
    try {
      localStorage.setItem('filler', text + 'x'.repeat(n));
      text += 'x'.repeat(n);
    } catch (e) {}
  }
  return text.length;
})()"""


def offline_copy_size(web):
    """Bytes of everything the offline copy of the 1x pictures holds, uncompressed."""
    return sum(p.stat().st_size for p in web.iterdir()
               if p.suffix not in (".br", ".gz") and not p.name.startswith("assets2x_"))


def muted_stored(browser):
    return browser.evaluate(
        "JSON.parse(localStorage.getItem('sparklenook.settings') || '{}').muted === true")


def toggle_mute(browser, muted):
    """Presses M, and waits for the settings to say `muted`."""
    browser.key(*MUTE)
    settle(browser, lambda: muted_stored(browser), muted, "M pressed, the settings say muted")


def installs(browser):
    """The last state of each worker that began to install since the watch began."""
    last = dict(browser.worker_states)
    return {v: last[v] for v, state in browser.worker_states if state == "installing"}


def no_offline_copy(browser, what):
    """Every package in, the offline copy's install fails, and leaves nothing behind. (Its
    reason, rethrown by Chromium into the worker's console, is sometimes lost with the worker.)"""
    every_package_in(browser)
    try:
        browser.wait_for(lambda: installs(browser) and all(
            state == "redundant" for state in installs(browser).values()), 30,
            f"{what}: the offline copy's install to fail")
    except SystemExit as timeout:
        fail(f"{timeout}; the workers went {browser.worker_states}")
    if any(state in ("activating", "activated") for _, state in browser.worker_states):
        fail(f"{what}: a worker took over without its whole copy: {browser.worker_states}")
    kept = browser.evaluate("caches.keys()", wait=True)
    if kept or browser.evaluate("!!navigator.serviceWorker.controller"):
        fail(f"{what}: left behind {kept}, controlled"
             f" {browser.evaluate('!!navigator.serviceWorker.controller')}")
    other = [e for e in browser.worker_errors if not any(w in e for w in INSTALL_FAILED)]
    if other:
        fail(f"{what}: the offline copy's worker reported {other}")


def check_settings(browser):
    """The settings are kept beside a full quota; a full localStorage refuses them quietly."""
    toggle_mute(browser, True)
    try:
        filled = browser.evaluate(FILL_LOCAL_STORAGE)
        browser.key(*MUTE)
        browser.wait_for(lambda: any(REFUSED in line for line in browser.console), 10,
                         "the settings to say, quietly, that they could not be saved")
        if not muted_stored(browser):
            fail("a full localStorage took the settings")
    finally:
        browser.evaluate("localStorage.removeItem('filler')")
    return filled


def visit(browser, base, quota=None):
    """Opens the game on the phone, from nothing kept when given a `quota` for the origin."""
    if quota is not None:
        first_visit(browser, base)
        browser.call("Storage.overrideQuotaForOrigin", origin=base, quotaSize=quota)
    browser.watch_workers()
    start(browser, base, PHONE)


def check_full_storage(browser, base, web):
    """A quota too small for any of the offline copy: a first visit with a room played by
    touches and the settings, then a reload. A quota that fills halfway through the copy: a
    first visit. All from the network, each visit with a clean console."""
    try:
        what = "a quota too small for the game"
        visit(browser, base, 64 * 1024)
        to_bathroom(browser)
        browser.pump(1.5)  # the room's tools slide in
        carry_lands(browser, what)
        no_offline_copy(browser, what)
        filled = check_settings(browser)
        assert_clean(browser, base)
        visit(browser, base)
        to_selection(browser)
        no_offline_copy(browser, f"{what}, reloaded")
        toggle_mute(browser, False)  # read back as muted at the start, so now unmuted
        assert_clean(browser, base)
        print(f"full storage: {what}: a room and a reload from the network; the settings kept,"
              f" and refused quietly by a full localStorage ({filled} characters)")

        what = "a quota full halfway through the copy"
        visit(browser, base, offline_copy_size(web) // 2)
        no_offline_copy(browser, what)
        assert_clean(browser, base)
        print(f"full storage: {what} ({offline_copy_size(web) // 2} bytes): from the network")
    finally:
        browser.call("Storage.overrideQuotaForOrigin", origin=base)
