#!/usr/bin/env python3
"""Writes beside each named file of the page its Brotli (FILE.br, the brotli tool at its best)
and gzip (FILE.gz) copies, which the page's server sends to a browser that takes them. A copy
newer than its file is kept.
  tools/web/precompress.py WEB_DIR FILE...
"""
import concurrent.futures
import gzip
import os
import subprocess
import sys


def stale(path, copy):
    return not os.path.exists(copy) or os.path.getmtime(copy) < os.path.getmtime(path)


def compress(path):
    if stale(path, path + ".gz"):
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with open(path + ".gz.tmp", "wb") as f:
            f.write(body)
        os.replace(path + ".gz.tmp", path + ".gz")
    if stale(path, path + ".br"):
        # The largest window, so the asset pack's repeated fonts are found again.
        subprocess.run(["brotli", "--best", "--lgwin=24", "--force", "--output=" + path + ".br.tmp", path],
                       check=True)
        os.replace(path + ".br.tmp", path + ".br")
    return os.path.basename(path), os.path.getsize(path), os.path.getsize(path + ".br")


def main():
    web_dir, names = sys.argv[1], sys.argv[2:]
    paths = [os.path.join(web_dir, name) for name in names]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, len(paths) or 1)) as pool:
        sizes = list(pool.map(compress, paths))
    plain = sum(size for _, size, _ in sizes)
    packed = sum(size for _, _, size in sizes)
    print("precompressed %d files: %.2f MiB, %.2f MiB as Brotli" % (len(sizes), plain / 1048576, packed / 1048576))


if __name__ == "__main__":
    main()
