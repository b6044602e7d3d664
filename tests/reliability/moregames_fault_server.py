#!/usr/bin/python3
"""A more-games server that fails the ways a real one can, for the reliability tests.

Binds 127.0.0.1 on a free port, prints the port on one line and serves until it is killed.
POST <mode>/getvalue answers, by mode:
  /good      a list of three games
  /missing   404 with a body
  /garbage   an HTML error page, with status 200
  /huge      a well-formed list of 10 MiB
  /hugejunk  10 MiB that is not JSON
  /cut       announces the whole list's length, sends half of it and closes the connection
  /cutafter  sends the whole list, announced 100 bytes longer, and closes the connection
  /stall     sends the headers, then nothing for 60 s
  /drip      sends the list a byte every 0.2 s
  /silent    reads the request and answers nothing for 60 s
  /many      a well-formed list of 500 games
  /slow      the good list once GET /release has been asked (30 s at most)
"""
import http.server
import json
import os
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from answer_in_parts import answer_in_parts  # noqa: E402

TEN_MIB = 10 * 1024 * 1024


def games(count):
    return [{"title": "Game %d" % i, "explanation": "Hop along, game %d" % i, "os": "android",
             "image": "game%d.png" % i, "download": "https://games.example.invalid/%d" % i}
            for i in range(count)]


def huge_list():
    # Items grow with their numbers: size the list by the average of a first guess.
    count = TEN_MIB // len(json.dumps(games(1)))
    count = int(count * TEN_MIB / len(json.dumps(games(count)))) + 100
    return json.dumps(games(count)).encode()


GOOD = json.dumps(games(3)).encode()
HUGE = huge_list()
ANSWERS = {
    "/good": (200, GOOD),
    "/missing": (404, b"<html>no such page</html>"),
    "/garbage": (200, b"<html><body>Internal error: try again later</body></html>"),
    "/huge": (200, HUGE),
    "/hugejunk": (200, b"<" * TEN_MIB),
    "/many": (200, json.dumps(games(500)).encode()),
}
released = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, format, *args):  # quiet: the tests read their own output
        pass

    def answer(self, status, body, length=None):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up

    def do_GET(self):
        if self.path == "/release":
            released.set()
            self.answer(200, b"ok")
        else:
            self.answer(404, b"")

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        mode = self.path[: -len("/getvalue")] if self.path.endswith("/getvalue") else None
        if mode in ANSWERS:
            self.answer(*ANSWERS[mode])
        elif mode == "/cut":
            self.answer(200, GOOD[: len(GOOD) // 2], length=len(GOOD))
            self.close_connection = True
        elif mode == "/cutafter":
            answer_in_parts(self, len(GOOD) + 100, [GOOD], 0)
        elif mode == "/stall":
            answer_in_parts(self, len(GOOD), [b""], 60)
        elif mode == "/drip":
            answer_in_parts(self, len(GOOD), [GOOD[i:i + 1] for i in range(len(GOOD))], 0.2)
        elif mode == "/silent":
            time.sleep(60)
            self.close_connection = True
        elif mode == "/slow":
            released.wait(30)
            self.answer(200, GOOD)
        else:
            self.answer(404, b"")


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
