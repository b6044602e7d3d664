#!/usr/bin/python3
"""The more-games server's static files (tools/static_files.py) asked over HTTP as a browser asks:
the precompressed copy the browser accepts with its Content-Encoding and the file's own content
type, the file itself otherwise, "not modified" for the copy it has, nothing outside the folder,
and a log line with the bytes of every answer's body."""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

SERVER = sys.argv[1]

FILES = {
    "index.html": b"<!doctype html><title>t</title>",
    "game.wasm": b"\0asm" + bytes(range(200)),
    "manifest.webmanifest": b'{"name": "t"}',
}


class StaticFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        folder = os.path.join(cls.root.name, "web")
        os.mkdir(folder)
        for name, body in FILES.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(body)
        # Only the program has a Brotli copy; its bytes stand for one (the server never decodes it).
        with open(os.path.join(folder, "game.wasm.br"), "wb") as f:
            f.write(b"brotli copy")
        with open(os.path.join(folder, "game.wasm.gz"), "wb") as f:
            f.write(gzip.compress(FILES["game.wasm"], mtime=0))
        with open(os.path.join(cls.root.name, "secret.txt"), "wb") as f:
            f.write(b"outside")
        cls.folder = folder
        cls.server, cls.port = cls.start_server()

    @classmethod
    def start_server(cls):
        server = subprocess.Popen(["/usr/bin/python3", SERVER, "--static", cls.folder],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return server, int(server.stdout.readline())

    @staticmethod
    def stop_server(server):
        server.terminate()
        server.wait()
        server.stdout.close()
        log = server.stderr.read()
        server.stderr.close()
        return log

    @classmethod
    def tearDownClass(cls):
        cls.stop_server(cls.server)
        cls.root.cleanup()

    def get(self, path, headers=None, port=None):
        connection = http.client.HTTPConnection("127.0.0.1", port or self.port, timeout=10)
        connection.request("GET", path, headers=headers or {})
        answer = connection.getresponse()
        body = answer.read()
        connection.close()
        return answer, body

    def test_the_best_accepted_copy_goes_with_its_encoding_and_the_files_type(self):
        cases = [
            # Accept-Encoding, expected encoding, expected body
            ("gzip, deflate, br", "br", b"brotli copy"),
            ("gzip", "gzip", gzip.compress(FILES["game.wasm"], mtime=0)),
            ("br;q=0, gzip;q=0.5", "gzip", gzip.compress(FILES["game.wasm"], mtime=0)),
            ("identity", None, FILES["game.wasm"]),
            (None, None, FILES["game.wasm"]),
        ]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                answer, sent = self.get("/game.wasm", {"Accept-Encoding": accept} if accept else {})
                self.assertEqual(answer.status, 200)
                self.assertEqual(answer.getheader("Content-Encoding"), encoding)
                self.assertEqual(answer.getheader("Content-Type"), "application/wasm")
                self.assertEqual(answer.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(answer.getheader("Cache-Control"), "no-cache")
                self.assertEqual(sent, body)

    def test_a_file_without_copies_goes_as_it_is_with_its_type(self):
        for path, kind in [("/", "text/html; charset=utf-8"), ("/manifest.webmanifest", "application/manifest+json")]:
            with self.subTest(path=path):
                answer, sent = self.get(path + "?holdAt=3", {"Accept-Encoding": "br, gzip"})
                self.assertEqual(answer.status, 200)
                self.assertIsNone(answer.getheader("Content-Encoding"))
                self.assertEqual(answer.getheader("Content-Type"), kind)
                self.assertEqual(sent, FILES["index.html" if path == "/" else path[1:]])

    def test_the_copy_the_browser_has_is_not_sent_again_and_a_changed_one_is(self):
        first, _ = self.get("/game.wasm", {"Accept-Encoding": "br"})
        self.assertEqual(first.version, 11, "a browser asks after its copy only of an HTTP/1.1 server")
        tag = first.getheader("ETag")
        again, body = self.get("/game.wasm", {"Accept-Encoding": "br", "If-None-Match": tag})
        self.assertEqual((again.status, body), (304, b""))
        other, body = self.get("/game.wasm", {"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual(other.status, 200, "the gzip copy has a tag of its own")
        self.assertNotEqual(other.getheader("ETag"), tag)

    def test_nothing_outside_the_folder_is_served(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/missing.js"]:
            with self.subTest(path=path):
                answer, _ = self.get(path)
                self.assertEqual(answer.status, 404)

    def test_every_answer_is_logged_with_the_bytes_of_its_body(self):
        server, port = self.start_server()
        self.get("/game.wasm", {"Accept-Encoding": "br"}, port)
        self.get("/index.html", port=port)
        log = self.stop_server(server)
        self.assertIn("GET /game.wasm 200 br 11 bytes", log)
        self.assertIn("GET /index.html 200 identity %d bytes" % len(FILES["index.html"]), log)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
