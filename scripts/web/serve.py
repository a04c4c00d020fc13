#!/usr/bin/env python3
"""Serves the web build's static site as a production host should: precompressed files (brotli,
else gzip) to browsers that take them, the right content types, hashed names kept for good and
the rest revalidated, a strict Content-Security-Policy and the usual hardening headers, and
the rest of a file from a byte on (a Range request, answered uncompressed), so a download cut
off goes on where it stopped. The README lists the same headers for other hosts.

    serve.py SITEDIR [--port N] [--bind ADDRESS]
"""

import argparse
import http.server
import re
import sys
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
# A name with a hash of its contents never changes its bytes.
HASHED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")
CACHE_HASHED = "public, max-age=31536000, immutable"
CACHE_OTHER = "no-cache"
# Own origin only; WebAssembly needs 'wasm-unsafe-eval' to compile the program.
SECURITY = {
    "Content-Security-Policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
                               "style-src 'self'; img-src 'self'; connect-src 'self'; "
                               "worker-src 'self'; manifest-src 'self'; media-src 'self'; "
                               "object-src 'none'; base-uri 'none'; form-action 'none'; "
                               "frame-ancestors 'none'",
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
    "X-Frame-Options": "DENY",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Resource-Policy": "same-origin",
    "Permissions-Policy": "camera=(), microphone=(), geolocation=(), payment=(), usb=()",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
# One range, from a byte to the end or to a byte: all a resumed download asks for.
RANGE = re.compile(r"^bytes=(\d+)-(\d*)$")


class Site(http.server.BaseHTTPRequestHandler):
    """The site in `root`; a subclass may answer other paths first (see `special`)."""

    root = Path(".")
    protocol_version = "HTTP/1.1"

    def special(self, path):
        """(status, headers, body) for a path the site itself does not hold; None otherwise."""
        return None

    def handle(self):
        # A browser that drops a download it no longer wants is no fault of the site.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass

    def do_HEAD(self):
        self.answer(head=True)

    def do_GET(self):
        self.answer(head=False)

    def answer(self, head):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        found = self.special(path)
        if found is not None:
            self.send(*found, head=head)
            return
        name = "index.html" if path in ("", "/") else path.lstrip("/")
        file = (self.root / name).resolve()
        if (self.root.resolve() not in file.parents or not file.is_file()
                or file.suffix in (".gz", ".br")):
            self.send(404, {"Content-Type": TYPES[".txt"]}, b"not found\n", head=head)
            return
        headers = {
            "Content-Type": TYPES.get(file.suffix, "application/octet-stream"),
            "Cache-Control": CACHE_HASHED if HASHED.search(file.name) else CACHE_OTHER,
            "Vary": "Accept-Encoding",
            "Accept-Ranges": "bytes",
        }
        wanted = RANGE.match(self.headers.get("Range", "").strip())
        if wanted:
            self.send_range(file.read_bytes(), wanted, headers, head)
            return
        accepted = {e.split(";")[0].strip() for e in
                    self.headers.get("Accept-Encoding", "").split(",")}
        body_file = file
        for encoding, suffix in ENCODINGS:
            packed = file.with_name(file.name + suffix)
            if encoding in accepted and packed.is_file():
                headers["Content-Encoding"] = encoding
                body_file = packed
                break
        self.send(200, headers, body_file.read_bytes(), head=head)

    def send_range(self, body, wanted, headers, head):
        first = int(wanted.group(1))
        last = min(int(wanted.group(2) or len(body) - 1), len(body) - 1)
        if first > last:
            self.send(416, {**headers, "Content-Range": f"bytes */{len(body)}"}, b"", head=head)
            return
        self.send(206, {**headers, "Content-Range": f"bytes {first}-{last}/{len(body)}"},
                  body[first:last + 1], head=head)

    def send(self, status, headers, body, head=False):
        self.send_response(status)
        for key, value in {**SECURITY, **headers}.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def log_message(self, *args):
        pass


def site_handler(root, base=Site):
    return type("SiteIn", (base,), {"root": Path(root)})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=Path)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    if not (args.site / "index.html").is_file():
        sys.exit(f"{args.site}: no index.html (build it first: bash scripts/web.sh --build)")
    server = http.server.ThreadingHTTPServer((args.bind, args.port), site_handler(args.site))
    print(f"sparklenook in a browser: http://{args.bind}:{server.server_address[1]}/",
          flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
