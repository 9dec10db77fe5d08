#!/usr/bin/env python3
"""Serves the site folder on 127.0.0.1 as a static server should serve it:
each file's compressed copy (.br, else .gz) to a browser that takes it, with
its Content-Encoding; files whose name carries their content's hash kept by
browsers for a year, every other file asked after again (no-cache); and a
304 for a file that has not changed. Each request is logged to standard error
as: method path status bytes encoding.

Usage: serve.py [--port N] SITE   (port 0, the default, picks a free one)
"""
import argparse
import email.utils
import http.server
import mimetypes
import os
import re
import sys
import urllib.parse

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = "."
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.serve(send_body=False)

    def do_GET(self):
        self.serve(send_body=True)

    def serve(self, send_body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        file = os.path.normpath(os.path.join(self.site, path.lstrip("/")))
        if not file.startswith(self.site + os.sep) or not os.path.isfile(file):
            self.finish_with(404, b"", "", send_body)
            return
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, sent = "", file
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(file + suffix):
                encoding, sent = name, file + suffix
                break
        modified = int(os.path.getmtime(file))
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.finish_with(304, b"", encoding, send_body, file)
                    return
            except (TypeError, ValueError):
                pass
        with open(sent, "rb") as opened:
            body = opened.read()
        self.finish_with(200, body, encoding, send_body, file, modified)

    def finish_with(self, status, body, encoding, send_body, file="", modified=None):
        self.send_response(status)
        if file:
            extension = os.path.splitext(file)[1]
            self.send_header("Content-Type", TYPES.get(extension) or mimetypes.guess_type(file)[0] or "application/octet-stream")
            hashed = HASHED.search(os.path.basename(file))
            self.send_header("Cache-Control", "public, max-age=31536000, immutable" if hashed else "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            if modified is not None:
                self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        if encoding and status == 200:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)
        sys.stderr.write(f"{self.command} {self.path} {status} {len(body)} {encoding or '-'}\n")
        sys.stderr.flush()

    def log_message(self, format, *args):
        pass  # each request is logged once, by finish_with


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("site")
    arguments = parser.parse_args()
    SiteHandler.site = os.path.abspath(arguments.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), SiteHandler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
