#!/usr/bin/python3
"""A local HTTP server for the HTTP client's tests.

Binds 127.0.0.1 on a free port, prints the port on one line and serves until it is killed.
  GET|POST /form          "<method> <content type>" and a newline, then the request body
  GET /missing            404 with a body (which a client failing on errors must not deliver)
  GET /redirect/<n>       302 to /redirect/<n-1>; /redirect/0 answers "arrived"
  GET /to-file            302 to a file:// address
  GET /to-ftp             302 to an ftp:// address on this server's port
  GET /hold               answers "released" once /release was asked, or "timed out" after 10 s
  GET /holding            "yes" while a /hold request is waiting, else "no"
  GET /release            lets /hold answer
  GET /big                a body of 17 MiB
  GET /cut-after-body     the whole body "arrived", announced 10 bytes longer, then the connection closes
  GET /stall              announces 7 bytes and then sends nothing for 10 s
  GET /drip               announces 50 bytes and sends one every 0.2 s
  POST <prefix>/getvalue  the more-games list; prefix "" a list of two games, "/empty" an empty
                          body, "/broken" a cut-off list; every such request is counted
  GET /count              how many <prefix>/getvalue requests arrived
  GET /last-getvalue      the last <prefix>/getvalue request as it arrived: "<method> <path>
                          <content type>" and a newline, then its body
"""
import http.server
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from answer_in_parts import answer_in_parts  # noqa: E402

GAMES = (b'[{"title":"Hop Hop","explanation":"Jump!","os":"android","image":"hop.png",'
         b'"download":"http://example.invalid/hop"},7,'
         b'{"title":"Caf\xc3\xa9 Run","explanation":"","os":"android","image":"cafe.png",'
         b'"download":"http://example.invalid/cafe","extra":"x"}]')
GETVALUE = {"": GAMES, "/empty": b"", "/broken": GAMES[:40]}


class State:
    lock = threading.Lock()
    getvalue_count = 0
    last_getvalue = b""
    holding = 0
    released = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, format, *args):  # quiet: the tests read their own output
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def form(self):
        head = "%s %s\n" % (self.command, self.headers.get("Content-Type", "-"))
        self.answer(200, head.encode() + self.body())

    def hold(self):
        with State.lock:
            State.holding += 1
        released = State.released.wait(10)
        with State.lock:
            State.holding -= 1
        self.answer(200, b"released" if released else b"timed out")

    def big(self):
        size = 17 * 1024 * 1024
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        chunk = b"x" * 65536
        try:
            for _ in range(size // len(chunk)):
                self.wfile.write(chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as it should

    def getvalue(self):
        prefix = self.path[: -len("/getvalue")]
        head = "%s %s %s\n" % (self.command, self.path, self.headers.get("Content-Type", "-"))
        request = head.encode() + self.body()
        with State.lock:
            State.last_getvalue = request
        if prefix not in GETVALUE:
            self.answer(404, b"unknown prefix")
            return
        with State.lock:
            State.getvalue_count += 1
        self.answer(200, GETVALUE[prefix])

    def do_GET(self):
        if self.path == "/form":
            self.form()
        elif self.path == "/missing":
            self.answer(404, b"no such page")
        elif self.path.startswith("/redirect/"):
            hops = int(self.path[len("/redirect/"):])
            if hops == 0:
                self.answer(200, b"arrived")
            else:
                self.answer(302, b"moving on", [("Location", "/redirect/%d" % (hops - 1))])
        elif self.path == "/to-file":
            self.answer(302, b"", [("Location", "file:///etc/hostname")])
        elif self.path == "/to-ftp":
            port = self.server.server_address[1]
            self.answer(302, b"", [("Location", "ftp://127.0.0.1:%d/x" % port)])
        elif self.path == "/hold":
            self.hold()
        elif self.path == "/holding":
            with State.lock:
                self.answer(200, b"yes" if State.holding else b"no")
        elif self.path == "/release":
            State.released.set()
            self.answer(200, b"ok")
        elif self.path == "/big":
            self.big()
        elif self.path == "/cut-after-body":
            answer_in_parts(self, 17, [b"arrived"], 0)
        elif self.path == "/stall":
            answer_in_parts(self, 7, [b""], 10)
        elif self.path == "/drip":
            answer_in_parts(self, 50, [b"x"] * 50, 0.2)
        elif self.path == "/count":
            with State.lock:
                self.answer(200, str(State.getvalue_count).encode())
        elif self.path == "/last-getvalue":
            with State.lock:
                self.answer(200, State.last_getvalue)
        else:
            self.answer(404, b"")

    def do_POST(self):
        if self.path == "/form":
            self.form()
        elif self.path.endswith("/getvalue"):
            self.getvalue()
        else:
            self.body()
            self.answer(404, b"")


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
