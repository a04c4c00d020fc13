#!/usr/bin/env python3
"""A release tested as a family gets it, from outside the repository.

    release_test.py unpacked DEB   the package unpacked into a temporary root (dpkg-deb -x):
                                   its menu entry and icons in place, the whole game played,
                                   nothing written into its own tree, a lost file refused
    release_test.py installed DEB  (root) installed with apt, played as `sparklenook`, removed
                                   with dpkg -r: nothing of it is left
    release_test.py web ZIP        the zip unpacked into a folder of a plain static server's
                                   site: taps from the title through the room selection into
                                   a room, in headless Chromium (tests/web/ plays the same site
                                   further)

The playthroughs check the scenes and sounds the script's header names (every room's cheer).
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import zipfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SCRIPT = REPO / "tests" / "scripts" / "whole_game.txt"
PACKAGE = "sparklenook"


def tree(root):
    """Every path under root with its size and modification time."""
    return {p.relative_to(root).as_posix(): (p.lstat().st_size, p.lstat().st_mtime_ns)
            for p in root.rglob("*")}


def player(work):
    """The environment of a player whose home is in `work`, without a display or sound card."""
    home = work / "home"
    home.mkdir(parents=True, exist_ok=True)
    return dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def play(program, work):
    """Plays the whole game headless with `program`, in `work`."""
    run = subprocess.run([sys.executable, str(REPO / "tests" / "scripts" / "run_playthrough.py"),
                          str(program), str(SCRIPT), str(work / "run")], cwd=work,
                         env=player(work))
    if run.returncode != 0:
        raise SystemExit(f"{program} did not play {SCRIPT.name} through")


def check_menu_entry(root):
    """The menu entry starts the program and names an icon there at every size."""
    entries = list((root / "usr/share/applications").glob("*.desktop"))
    if len(entries) != 1:
        raise SystemExit(f"expected one menu entry, found {entries}")
    fields = dict(line.split("=", 1) for line in entries[0].read_text().splitlines()
                  if "=" in line)
    if fields.get("Exec") != PACKAGE or not (root / "usr/games" / PACKAGE).is_file():
        raise SystemExit(f"{entries[0].name} starts {fields.get('Exec')!r}, not the program")
    icons = root / "usr/share/icons/hicolor"
    for px in (48, 64, 128, 256, 512):
        png = icons / f"{px}x{px}/apps/{fields.get('Icon')}.png"
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        head = png.read_bytes()[:24] if png.is_file() else b""
        if head[16:24] != px.to_bytes(4, "big") * 2:
            raise SystemExit(f"no {px} x {px} icon {png}")
    if not (icons / f"scalable/apps/{fields.get('Icon')}.svg").is_file():
        raise SystemExit("no scalable icon")


def unpacked(deb, work):
    root = work / "root with space"
    subprocess.run(["dpkg-deb", "-x", str(deb), str(root)], check=True)
    check_menu_entry(root)
    program = root / "usr" / "games" / PACKAGE
    before = tree(root)
    play(program, work)
    # A window run too, which keeps its settings in the user's config folder.
    window = subprocess.run([str(program), "--quit-after-first-frame"], cwd=work,
                            env=player(work))
    if window.returncode != 0:
        raise SystemExit(f"a window run of {program} failed")
    changed = sorted(set(tree(root).items()) ^ set(before.items()))
    if changed:
        raise SystemExit(f"the run wrote into the program's tree: {changed[:5]}")
    # A tree that lost a file says so and stops, naming where it looked and --assets.
    (root / "usr" / "share" / PACKAGE / "cheer.mp3").unlink()
    broken = subprocess.run([str(program), "--headless"], capture_output=True, text=True)
    if broken.returncode == 0 or "are incomplete" not in broken.stderr \
            or "--assets" not in broken.stderr:
        raise SystemExit(f"an incomplete tree was not refused: {broken.stderr}")
    print(f"unpacked: {deb.name} played {SCRIPT.name} from {root}")


def installed(deb, work):
    if os.geteuid() != 0:
        raise SystemExit("installing needs root")
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE],
                            capture_output=True, text=True)
    if "installed" in status.stdout.split():
        raise SystemExit(f"{PACKAGE} is installed already; remove it before this test")
    listing = subprocess.run(["dpkg-deb", "-c", str(deb)], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    # "-rw-r--r-- root/root 123 2027-01-02 06:45 ./usr/share/x" (a link ends "-> target").
    files = [line.split(None, 5)[5].split(" -> ")[0][1:] for line in listing
             if not line.startswith("d")]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends", str(deb)],
                   check=True, env=env)
    try:
        program = shutil.which(PACKAGE, path=os.environ.get("PATH", "") + ":/usr/games")
        if program != f"/usr/games/{PACKAGE}":
            raise SystemExit(f"the installed program is not /usr/games/{PACKAGE}: {program}")
        play(program, work)
    finally:
        subprocess.run(["dpkg", "-r", PACKAGE], check=True)
    left = [f for f in files if os.path.lexists(f)]
    left += [d for d in (f"/usr/share/{PACKAGE}", f"/usr/share/doc/{PACKAGE}")
             if os.path.lexists(d)]
    if left:
        raise SystemExit(f"dpkg -r left {len(left)} files: {left[:5]}")
    print(f"installed: {PACKAGE} played {SCRIPT.name} and went without a trace")


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def scenes_in(browser):
    """The screens the page's log has shown so far."""
    screens = []
    for line in browser.console:
        if line.startswith("{"):
            try:
                event = json.loads(line)
            except json.JSONDecodeError:
                continue
            if event.get("ev") == "scene":
                screens.append(event.get("screen"))
    return screens


def touch_design(browser, x, y):
    """A touch at a design point (origin lower left, y up) of the canvas."""
    left, top, width, height = browser.evaluate(
        "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height]; })()")
    browser.touch(left + x * width / 1024, top + (768 - y) * height / 768)


def web(archive, work):
    sys.path.insert(0, str(REPO / "tests" / "web"))
    from devtools import Browser

    site = work / "site"
    with zipfile.ZipFile(archive) as z:
        z.extractall(site)
    folder = archive.name.removesuffix(".zip")
    for name in ("index.html", "HOSTING.md"):
        if not (site / folder / name).is_file():
            raise SystemExit(f"{archive.name} has no {folder}/{name}")
    version = folder.removeprefix(f"{PACKAGE}-").removesuffix("-web")
    if f'<meta name="version" content="{version}">' not in (site / folder / "index.html").read_text():
        raise SystemExit(f"{folder}/index.html does not name the version {version}")
    # A plain static server, the game in a folder of the site as a host would have it.
    handler = functools.partial(Quiet, directory=str(site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser()
    try:
        browser.open(f"http://127.0.0.1:{server.server_address[1]}/{folder}/index.html?log=1")
        # The title's play button, then the bathroom's picture on the room selection, which
        # answers once the room's package is in: tapped again until it does.
        browser.wait_for(lambda: "Main_Screen" in scenes_in(browser), 120, "the title")
        browser.pump(2.5)  # the title's pieces slide in
        touch_design(browser, 532, 126)
        browser.wait_for(lambda: "Level_Screen" in scenes_in(browser), 30, "the room selection")
        for _ in range(24):
            browser.pump(5)
            if "BathRoom_Cleaning_View" in scenes_in(browser):
                break
            touch_design(browser, 857, 182)
        else:
            raise SystemExit(f"the bathroom never opened: {browser.console[-5:]}")
    finally:
        (work / "console.txt").write_text("\n".join(browser.console))
        browser.close()
        server.shutdown()
    print(f"web: {archive.name} played from a plain static server: {scenes_in(browser)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=["unpacked", "installed", "web"])
    parser.add_argument("file", type=Path)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="sn-release-") as work:
        {"unpacked": unpacked, "installed": installed, "web": web}[args.what](
            args.file.resolve(), Path(work))


if __name__ == "__main__":
    main()
