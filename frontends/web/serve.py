#!/usr/bin/python3
"""Serves the page on this machine only, as a host should serve it.

serve.py PAGE_DIR [PORT]     (PORT 0 or none: a free one; the address is printed)

Each file goes with its type (application/wasm above all: only then does a
browser compile the game while it arrives); where the browser accepts
brotli or gzip and the file has its twin (seal_page.py writes them), the
twin goes instead, with Content-Encoding and Vary; and every answer asks
the browser to check back before using its copy again (no-cache), so that
a new page, and its service worker, are seen at the next visit.
"""
import email.utils
import http.server
import os
import sys

TYPES = {
    ".css": "text/css; charset=utf-8",
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
}
TWINS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        if params.strip().replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            codings.add(name.strip().lower())
    return codings


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        for coding, suffix in TWINS:
            if coding in codings and os.path.isfile(path) and os.path.isfile(path + suffix):
                return self.send_twin(path, path + suffix, coding)
        return super().send_head()

    def send_twin(self, path, twin, coding):
        stat = os.stat(twin)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        f = open(twin, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return f


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py PAGE_DIR [PORT]")
    directory, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = lambda *a, **k: PageHandler(*a, directory=directory, **k)  # noqa: E731
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving {directory} at http://127.0.0.1:{server.server_address[1]}/ (port {server.server_address[1]})",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
