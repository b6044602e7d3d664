#!/usr/bin/env python3
"""A local more-games server for playing on the desktop and in the browser.

Writes the sample games' pictures into the game's writable directory (--data), binds 127.0.0.1
(a free port unless --port gives one), prints the port on one line and serves until it is stopped:
  POST /getvalue   the sample games as a JSON array of objects with "download", "explanation",
                   "os", "image" and "title"; "image" names a picture in the writable directory
  GET /pictures/IMAGE  that picture, for a platform that puts it into the writable directory
                   itself (the browser's page, whose directory this server cannot write)
  GET /PATH        with --static DIR, the file PATH inside DIR (/ is index.html), for the browser,
                   in its precompressed copy where the browser takes one (tools/static_files.py)
Anything else is answered 404. Every answer is logged on standard error with the bytes of its
body as sent ("moregames_server: GET /PATH 200 br 812345 bytes"). Only the standard library is used.
"""
import argparse
import http.server
import json
import os
import struct
import sys
import zlib

import static_files

# (title, explanation, name, background colour, emblem colour); the name makes the picture's file
# name and the download link. The panel's rows leave an explanation about 150 points before the
# row's button, so they are short.
GAMES = (
    ("Pebble Hop", "Skip stones far", "pebble-hop", (70, 130, 180), (230, 230, 210)),
    ("Lantern Drift", "Guide them home", "lantern-drift", (40, 40, 90), (250, 190, 60)),
    ("Moss Runner", "Jump the roots", "moss-runner", (60, 120, 60), (190, 230, 120)),
    ("Kettle Quest", "Brew, don't boil", "kettle-quest", (150, 70, 50), (240, 220, 200)),
)
# The rows shrink a picture to 0.68 round a point 40 points left of the title: at 40 pixels the
# first row's picture keeps below and right of the game's shrunk title on the panel beside it.
PICTURE_SIDE = 40  # pixels


def picture_name(name):
    return "moregames_%s.png" % name


def sample_games():
    return [{"title": title, "explanation": explanation, "os": "android", "image": picture_name(name),
             "download": "https://example.com/games/" + name}
            for title, explanation, name, _, _ in GAMES]


def png(width, height, pixel):
    """An RGBA8 PNG; pixel(x, y) gives (r, g, b, a)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def picture(background, emblem):
    """A tile with a round emblem and a darker rim, so each game is told apart at a glance."""
    centre = (PICTURE_SIDE - 1) / 2
    rim = tuple(c // 2 for c in background)

    def pixel(x, y):
        distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
        if min(x, y, PICTURE_SIDE - 1 - x, PICTURE_SIDE - 1 - y) < 4:
            return rim + (255,)
        return (emblem if distance < PICTURE_SIDE * 0.3 else background) + (255,)

    return png(PICTURE_SIDE, PICTURE_SIDE, pixel)


def sample_pictures():
    """Each sample game's picture by its file name, as PNG bytes."""
    return {picture_name(name): picture(background, emblem) for _, _, name, background, emblem in GAMES}


def write_pictures(directory):
    os.makedirs(directory, exist_ok=True)
    for name, data in sample_pictures().items():
        path = os.path.join(directory, name)
        # Renamed into place, so the game never reads half a picture.
        with open(path + ".tmp", "wb") as out:
            out.write(data)
        os.replace(path + ".tmp", path)


class Handler(http.server.BaseHTTPRequestHandler):
    # A browser asks whether the copy it keeps is still the one (its ETag) only of HTTP/1.1.
    protocol_version = "HTTP/1.1"
    answer = json.dumps(sample_games()).encode()
    pictures = {"/pictures/" + name: data for name, data in sample_pictures().items()}

    def log_message(self, format, *args):
        sys.stderr.write("moregames_server: %s\n" % (format % args))

    def log_request(self, code="-", size="-"):
        pass  # every answer is logged by send_body or send_error, with the size of its body

    def send_body(self, code, body, headers, encoding=None):
        self.send_response(code)
        for name, value in headers:
            self.send_header(name, value)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if code != 304:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        self.log_message("%s %s %d %s %d bytes", self.command, self.path, code, encoding or "identity", len(body))

    def send_error(self, code, message=None, explain=None):
        super().send_error(code, message, explain)
        self.log_message("%s %s %d", self.command, self.path, code)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path != "/getvalue":
            self.send_error(404)
            return
        self.send_body(200, self.answer, [("Content-Type", "application/json")])

    def do_GET(self):
        picture_data = self.pictures.get(self.path.split("?", 1)[0])
        if picture_data is not None:
            self.send_body(200, picture_data, [("Content-Type", "image/png"), ("Cache-Control", "no-store")])
            return
        found = static_files.find(self.server.static_dir, self.path, self.headers.get("Accept-Encoding"))
        if found is None:
            self.send_error(404)
            return
        headers = [("ETag", found.etag), ("Cache-Control", "no-cache"), ("Vary", "Accept-Encoding")]
        if found.etag in [tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")]:
            self.send_body(304, b"", headers)
            return
        self.send_body(200, found.body, headers + [("Content-Type", found.content_type)], found.encoding)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", help="the game's writable directory, where the pictures go")
    parser.add_argument("--static", help="a folder whose files GET requests are answered with")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (default: a free one)")
    options = parser.parse_args()
    if options.data:
        write_pictures(options.data)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Handler)
    except OSError as error:
        sys.exit("moregames_server: cannot listen on 127.0.0.1:%d: %s" % (options.port, error))
    server.static_dir = options.static
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
