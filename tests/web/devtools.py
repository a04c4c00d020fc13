"""A small client of Chromium's DevTools protocol: start a headless browser, open a page, read
its console, send touches and take screenshots. Needs Debian's chromium and python3-websocket
(run it with /usr/bin/python3: Debian's own modules are not on other Pythons' paths)."""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


def find_chromium():
    for name in (os.environ.get("SN_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit("no chromium on PATH (set SN_CHROMIUM to its path)")


class Browser:
    """`autoplay`: sound may start without a gesture (else the browser's own rule holds)."""

    def __init__(self, width=1024, height=768, autoplay=True):
        self.profile = tempfile.mkdtemp(prefix="sn-chromium-")
        args = [
            find_chromium(), "--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--disable-quic", "--mute-audio",
            f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
            "--remote-debugging-port=0", "about:blank",
        ]
        if autoplay:
            args.insert(-1, "--autoplay-policy=no-user-gesture-required")
        # Chromium refuses to start as root with its sandbox on; a normal user keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stderr=subprocess.PIPE, text=True)
        port = self._devtools_port()
        page = self._page_target(port)
        self.port = port
        self.socket = websocket.create_connection(page, suppress_origin=True, timeout=60)
        self.next_id = 0
        self.console = []
        self.console_times = []
        self.errors = []
        # (origin, level, text) of every console call ("console") and browser log entry ("log").
        self.messages = []
        self.requests = []  # every URL the page asked for
        self.failed = []  # (URL, why) of every request that failed or was answered >= 400
        self._urls = {}
        # (version, state) of the service workers, and the errors they reported (watch_workers).
        self.worker_states = []
        self.worker_errors = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Log.enable")
        self.call("Network.enable")
        # Without it the page is a desktop one, and a dispatched touch is never answered.
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

    def _devtools_port(self):
        deadline = time.time() + 30
        while time.time() < deadline:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            found = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if found:
                return int(found.group(1))
        raise SystemExit("chromium did not start its DevTools server")

    @staticmethod
    def _page_target(port):
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json") as reply:
            targets = json.load(reply)
        for target in targets:
            if target.get("type") == "page":
                return target["webSocketDebuggerUrl"]
        raise SystemExit("chromium shows no page")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _take(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append(text)
            self.console_times.append(params["timestamp"] / 1000)  # seconds since the epoch
            self.messages.append(("console", params["type"], text))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            self.messages.append(("log", entry["level"], f"{entry.get('url', '')}: {entry['text']}"))
        elif method == "Network.requestWillBeSent":
            self.requests.append(params["request"]["url"])
            self._urls[params["requestId"]] = params["request"]["url"]
        elif method == "Network.responseReceived":
            if params["response"]["status"] >= 400:
                self.failed.append((params["response"]["url"], params["response"]["status"]))
        elif method == "Network.loadingFailed":
            self.failed.append((self._urls.get(params["requestId"], "?"), params["errorText"]))
        elif method == "ServiceWorker.workerVersionUpdated":
            self.worker_states += [(v["versionId"], v["status"]) for v in params["versions"]]
        elif method == "ServiceWorker.workerErrorReported":
            self.worker_errors.append(params["errorMessage"]["errorMessage"])
        elif method == "Runtime.exceptionThrown":
            self.errors.append(params["exceptionDetails"].get("exception", {}).get(
                "description", params["exceptionDetails"].get("text")))

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds):
        """Reads events for a while."""
        end = time.time() + seconds
        while time.time() < end:
            self.socket.settimeout(max(0.01, end - time.time()))
            try:
                self._take(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(60)

    def wait_for(self, predicate, timeout, what):
        end = time.time() + timeout
        while time.time() < end:
            if predicate():
                return
            if self.errors:
                raise SystemExit(f"the page threw: {self.errors[0]}")
            self.pump(0.1)
        raise SystemExit(f"timed out after {timeout} s waiting for {what}")

    def open(self, url):
        """Opens `url`; what was read so far belongs to the page before and is dropped."""
        self.console, self.messages, self.requests, self.failed = [], [], [], []
        self.console_times = []
        self.errors = []
        self.call("Page.navigate", url=url)

    def watch_workers(self):
        """Records the service workers' states and errors from now on."""
        self.worker_states, self.worker_errors = [], []
        self.call("ServiceWorker.disable")
        self.call("ServiceWorker.enable")

    def emulate(self, width, height, density=1.0, mobile=False):
        """The page as on a device of that size in CSS pixels; turned when width > height."""
        angle, kind = (90, "landscapePrimary") if width > height else (0, "portraitPrimary")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=density, mobile=mobile, screenWidth=width,
                  screenHeight=height, screenOrientation={"type": kind, "angle": angle})

    def throttle(self, down_kbit, up_kbit, latency_ms, cpu_slowdown):
        self.call("Network.emulateNetworkConditions", offline=False, latency=latency_ms,
                  downloadThroughput=down_kbit * 1000 / 8, uploadThroughput=up_kbit * 1000 / 8)
        self.call("Emulation.setCPUThrottlingRate", rate=cpu_slowdown)

    def evaluate(self, expression, wait=False):
        """The expression's value; with `wait`, the value its promise settles on."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=wait)
        return result.get("result", {}).get("value")

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def tap(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def touch(self, x, y):
        point = [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def drag(self, start, end, seconds, steps=20):
        """A finger from `start` to `end` (page points) over about `seconds`."""
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": start[0], "y": start[1]}])
        for i in range(1, steps + 1):
            self.pump(seconds / steps)
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code)
