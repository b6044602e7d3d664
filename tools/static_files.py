"""The files of a folder as the page's server answers a GET for them.

A file is served in the best encoding the browser accepts of those the build wrote beside it
(FILE.br, then FILE.gz; the file itself otherwise), with its own content type, an ETag of the
bytes sent and "Cache-Control: no-cache": a browser (and the page's service worker) may keep a
copy but asks every time whether it is still the one, so a new build is never mixed with an old.
Nothing outside the folder is ever served. Only the standard library is used.
"""
import hashlib
import mimetypes
import os

# (content coding, suffix of the precompressed copy), best first.
PRECOMPRESSED = (("br", ".br"), ("gzip", ".gz"))

CONTENT_TYPES = {
    # The browser compiles WebAssembly while it downloads only when it is served as such.
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".html": "text/html; charset=utf-8",
}


class StaticFile:
    def __init__(self, body, content_type, encoding):
        self.body = body
        self.content_type = content_type
        self.encoding = encoding  # None when sent as it is
        self.etag = '"%s"' % hashlib.sha256(body).hexdigest()[:32]


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (those without q=0)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q="):
            try:
                if float(quality[2:]) <= 0:
                    continue
            except ValueError:
                continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


def content_type(path):
    extension = os.path.splitext(path)[1]
    return CONTENT_TYPES.get(extension) or mimetypes.guess_type(path)[0] or "application/octet-stream"


def local_path(directory, request_path):
    """The file a GET names inside directory (/ is index.html), or None."""
    relative = request_path.split("?", 1)[0].lstrip("/") or "index.html"
    root = os.path.realpath(directory)
    path = os.path.realpath(os.path.join(root, relative))
    if os.path.commonpath([root, path]) != root or not os.path.isfile(path):
        return None
    return path


def find(directory, request_path, accept_encoding):
    """The StaticFile to send for a GET of request_path, or None when there is none."""
    if directory is None:
        return None
    path = local_path(directory, request_path)
    if path is None:
        return None
    accepted = accepted_encodings(accept_encoding)
    for encoding, suffix in PRECOMPRESSED:
        if encoding in accepted and os.path.isfile(path + suffix):
            with open(path + suffix, "rb") as served:
                return StaticFile(served.read(), content_type(path), encoding)
    with open(path, "rb") as served:
        return StaticFile(served.read(), content_type(path), None)
