#!/usr/bin/env python3
"""A plain static server, as the browser site's README asks of one and no more: the files of a
folder by path with the content types it names, and the game's one POST (/getvalue) answered
with the file of that name. None of the project's own page server: no precompressed copies, no
sample list of its own. Binds 127.0.0.1 at a free port, prints the port on one line and serves
until it is stopped.
  plain_static_server.py DIR
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
                      ".webmanifest": "application/manifest+json", ".png": "image/png",
                      "": "application/octet-stream"}

    def guess_type(self, path):
        if path.split("?", 1)[0].endswith("/getvalue"):
            return "application/json"
        return super().guess_type(path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.do_GET()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: plain_static_server.py DIR")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=sys.argv[1]))
    print(server.server_address[1], flush=True)
    server.serve_forever()  # until the test stops it


if __name__ == "__main__":
    main()
