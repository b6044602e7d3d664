#!/usr/bin/env python3
"""Writes the page's service worker for one build: BUILD (the build's version and the SHA-256 of
every file the game needs, by its address beside the page) followed by the worker's own text.
  tools/web/service_worker.py TEMPLATE WEB_DIR FILE...
FILE names are relative to WEB_DIR; index.html is the page and goes by the address "./". The
version is a hash of all the files, so a build that changes any of them brings a new worker.
"""
import hashlib
import json
import os
import sys


def main():
    template, web_dir, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    files = {}
    for name in names:
        with open(os.path.join(web_dir, name), "rb") as f:
            files["./" if name == "index.html" else name] = hashlib.sha256(f.read()).hexdigest()
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    with open(template) as f:
        worker = f.read()
    build = "var BUILD = %s;\n" % json.dumps({"version": version, "files": files}, indent=1, sort_keys=True)
    out = os.path.join(web_dir, "service-worker.js")
    # Renamed into place, so the server never hands out half a worker.
    with open(out + ".tmp", "w") as f:
        f.write(build + worker)
    os.replace(out + ".tmp", out)
    print("service worker for build %s (%d files)" % (version, len(files)))


if __name__ == "__main__":
    main()
