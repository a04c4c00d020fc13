"""The web build as a static site: its manifest and icons, the headers its serve command
sends, a reload with the network gone, and hashed names that survive an unchanged rebuild."""

import io
import shutil
import subprocess
import sys
import urllib.error
import urllib.request
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from devtools import Browser
from page_checks import assert_clean, fail, to_bathroom
from PIL import Image
from web_page import PHONE, TABLET, serve, start

TOOLS = Path(__file__).resolve().parents[2] / "tools"


def fetch(url, encoding="br, gzip", headers=None):
    request = urllib.request.Request(url, headers={"Accept-Encoding": encoding, **(headers or {})})
    with urllib.request.urlopen(request) as reply:
        return reply.status, dict(reply.headers), reply.read()


def check_manifest(browser, base):
    """The browser reads the manifest without a complaint; each icon is a PNG of its size, one
    maskable; the favicon is there; the headers are a production host's."""
    start(browser, base, TABLET)
    reply = browser.call("Page.getAppManifest")
    if reply.get("errors"):
        fail(f"the browser finds fault with the manifest: {reply['errors']}")
    manifest = browser.evaluate(
        "fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())", wait=True)
    wanted = {"name": "sparklenook", "short_name": "sparklenook", "orientation": "landscape",
              "theme_color": "#3d2c4d", "background_color": "#3d2c4d"}
    wrong = {k: manifest.get(k) for k, v in wanted.items() if manifest.get(k) != v}
    if wrong or manifest.get("display") not in ("fullscreen", "standalone") or not manifest.get(
            "start_url"):
        fail(f"the manifest says {manifest}")
    sizes = set()
    for icon in manifest["icons"]:
        _, headers, body = fetch(f"{base}/{icon['src']}")
        with Image.open(io.BytesIO(body)) as picture:
            if f"{picture.width}x{picture.height}" != icon["sizes"] or picture.format != "PNG":
                fail(f"{icon['src']} is {picture.format} {picture.size}, not {icon['sizes']}")
        sizes.add((icon["sizes"], icon.get("purpose", "any")))
    if not {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= sizes:
        fail(f"the manifest's icons are {sizes}")
    favicon = browser.evaluate("document.querySelector('link[rel=icon]').href")
    if fetch(favicon)[0] != 200:
        fail(f"no favicon at {favicon}")
    check_headers(base, browser.evaluate("SPARKLENOOK_RELEASE.program.wasm"))
    assert_clean(browser, base)
    print(f"manifest: {len(sizes)} icons, favicon, headers")


def check_headers(base, wasm):
    _, page, _ = fetch(f"{base}/")
    policy = page.get("Content-Security-Policy", "")
    for part in ("default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'",
                 "frame-ancestors 'none'"):
        if part not in policy:
            fail(f"the page's Content-Security-Policy lacks {part}: {policy!r}")
    if page.get("X-Content-Type-Options") != "nosniff" or page.get("Cache-Control") != "no-cache":
        fail(f"the page is served with {page}")
    for encoding in ("br", "gzip"):
        _, program, body = fetch(f"{base}/{wasm}", encoding)
        if (program.get("Content-Encoding"), program.get("Content-Type")) != (encoding,
                                                                               "application/wasm"):
            fail(f"asked for {encoding}, the program came as {program}")
        if "immutable" not in program.get("Cache-Control", ""):
            fail(f"a hashed file is not kept for good: {program.get('Cache-Control')}")
    # A download cut off asks for the rest of the file as it lies on the host, uncompressed.
    _, _, whole = fetch(f"{base}/{wasm}", "identity")
    status, part, rest = fetch(f"{base}/{wasm}", headers={"Range": "bytes=1000-"})
    wanted = (206, f"bytes 1000-{len(whole) - 1}/{len(whole)}", None)
    if (status, part.get("Content-Range"), part.get("Content-Encoding")) != wanted or (
            rest != whole[1000:]):
        fail(f"the program from its byte 1000 came as {status} {part}, {len(rest)} bytes")
    try:
        fetch(f"{base}/{wasm}", headers={"Range": f"bytes={len(whole)}-"})
        fail("a range past the program's end was answered")
    except urllib.error.HTTPError as error:
        if error.code != 416:
            fail(f"a range past the program's end was answered {error.code}")


def check_offline(web, repo):
    """After one whole visit the game starts, and a room opens, with the site gone."""
    server, base = serve(web, repo)
    browser = Browser()
    try:
        start(browser, base, PHONE)
        every_package_in(browser)
        state = offline_copy_active(browser)
        if state != "activated":
            fail(f"the offline copy is {state}")
        server.shutdown()
        server.server_close()
        server = None
        start(browser, base, PHONE)
        to_bathroom(browser)
        print("offline: the game and a room with the site gone")
    finally:
        browser.close()
        if server:
            server.shutdown()


def offline_copy_active(browser):
    """Waits for the page's service worker to be active; its state then."""
    return browser.evaluate("navigator.serviceWorker.ready.then((r) => new Promise((done) => {"
                            " const w = r.active; if (w.state === 'activated') done(w.state);"
                            " w.onstatechange = () => done(w.state); }))", wait=True)


def every_package_in(browser):
    browser.wait_for(lambda: browser.evaluate(
        "SPARKLENOOK_RELEASE.packages.every((p) => Module.packageState(p.name, false) === 0)"),
        60, "every package")


def page_script(browser):
    return browser.evaluate("document.querySelector('script[src*=\"page.\"]').src").rsplit("/", 1)[1]


def check_update(web, repo, newer):
    """A newer version published while an older one is kept: the open game goes on with the
    older one's files alone, and a later visit gets the newer one whole."""
    server, base = serve(web, repo)
    browser = Browser()
    try:
        start(browser, base, PHONE)
        every_package_in(browser)
        if offline_copy_active(browser) != "activated":
            fail("no offline copy to update")
        older = page_script(browser)
        server.RequestHandlerClass.root = Path(newer)
        start(browser, base, PHONE)
        if page_script(browser) != older:
            fail("a reload mixed the newer version into the open game")
        to_bathroom(browser)  # the older bathroom package, which the newer site lacks
        # No page of the older version open any more: the newer one takes over.
        browser.open("about:blank")
        browser.pump(2.0)
        start(browser, base, PHONE)
        if page_script(browser) not in {p.name for p in Path(newer).glob("page.*.js")}:
            fail(f"a later visit got {page_script(browser)}, not the newer version's page")
        to_bathroom(browser)
        print("update: the open game kept its version; the next visit got the newer one whole")
    finally:
        browser.close()
        server.shutdown()


def site_names(site):
    return sorted(p.name for p in site.iterdir())


def build_site(program, repo, assets, pictures, dense, out):
    packages = out / "packages"
    site = out / "site"
    run = {"check": True, "stdout": subprocess.DEVNULL}
    manifest = str(repo / "assets" / "manifest.txt")
    subprocess.run([sys.executable, str(TOOLS / "web_packages.py"), manifest, str(assets),
                    str(packages), "--pictures", str(pictures)], **run)
    extra = []
    if dense:
        subprocess.run([sys.executable, str(TOOLS / "web_packages.py"), manifest, str(dense),
                        str(out / "packages-2x"), "--prefix", "assets2x",
                        "--sounds", str(assets), "--pictures", str(pictures)], **run)
        extra = ["--packages-2x", str(out / "packages-2x")]
    subprocess.run([sys.executable, str(TOOLS / "web_site.py"), str(program),
                    str(repo / "app" / "web"), str(packages), str(repo / "assets"), str(site),
                    *extra], **run)
    return site_names(site)


def check_rebuild(web, repo, program, assets, pictures, dense, out):
    """An unchanged rebuild gives every file the same name; a changed room sound renames only
    its room's package and the files that name it."""
    changed = out / "assets"
    shutil.rmtree(changed, ignore_errors=True)
    shutil.copytree(assets, changed)
    sound = changed / "sound_exp_1.mp3"
    sound.write_bytes(sound.read_bytes() + b"\0")
    # Both at once: each is mostly one core compressing the program.
    with ThreadPoolExecutor(max_workers=2) as pool:
        same = pool.submit(build_site, program, repo, assets, pictures, dense, out / "same")
        altered = pool.submit(build_site, program, repo, changed, pictures, dense,
                              out / "changed")
        same, altered = same.result(), altered.result()
    if site_names(web) != same:
        fail("an unchanged rebuild renamed files: returning players would fetch them again")
    renamed = set(altered) ^ set(site_names(web))
    stems = {name.split(".")[0] for name in renamed}
    # The room's sounds are a package of their own, the same for both densities.
    if stems != {"assets_bathroom_sounds", "page"}:
        fail(f"one bathroom sound changed, and these were renamed: {sorted(renamed)}")
    print("rebuild: unchanged names kept; a changed room renames its package alone")
