#!/usr/bin/env python3
"""Runs every test binary of a build whole, once, in one process, in a shuffled order.

ctest runs each test in a process of its own, so a test that only passes after (or without) another
one never shows. Here every Google Test binary that ctest knows runs all its tests in one process,
in the order of one seed, with the environment and working directory ctest would give it. The seed
is printed; --seed repeats an order. Exit status 1 when any binary fails.

Usage: shuffle-test-binaries.py BUILD_DIR [--seed N] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import time

TIMEOUT_SECONDS = 900


def test_binaries(build_dir):
    """(binary, working directory, environment additions) of every Google Test binary, once each."""
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    binaries = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        if not any(arg.startswith("--gtest_filter=") for arg in command[1:]):
            continue  # a script or a whole-binary test: ctest already runs it whole
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(item.split("=", 1) for item in properties.get("ENVIRONMENT", []))
        binaries.setdefault(command[0], (properties.get("WORKING_DIRECTORY", build_dir), environment))
    return [(binary, directory, environment) for binary, (directory, environment) in binaries.items()]


def run(binary, directory, environment, seed):
    started = time.monotonic()
    command = [binary, "--gtest_shuffle", "--gtest_random_seed=%d" % seed, "--gtest_brief=1"]
    try:
        done = subprocess.run(command, cwd=directory, env={**os.environ, **environment},
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", timeout=TIMEOUT_SECONDS)
        failed, output = done.returncode != 0, done.stdout
    except subprocess.TimeoutExpired as timeout:
        partial = timeout.stdout or b""  # bytes here even in text mode
        if isinstance(partial, bytes):
            partial = partial.decode(errors="replace")
        failed, output = True, partial + "\ntimed out after %d s\n" % TIMEOUT_SECONDS
    return binary, failed, output, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--seed", type=int, default=0, help="1 to 99999; 0 picks one")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    seed = args.seed or random.randint(1, 99999)
    binaries = test_binaries(args.build_dir)
    print("shuffling %d test binaries with seed %d (repeat: --seed %d)" % (len(binaries), seed, seed), flush=True)
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for binary, failed, output, seconds in pool.map(lambda b: run(*b, seed), binaries):
            name = os.path.relpath(binary, args.build_dir)
            print("%s %s (%.1f s)" % ("FAILED" if failed else "ok    ", name, seconds), flush=True)
            if failed:
                failures.append((name, output))
    for name, output in failures:
        print("\n==== %s, seed %d ====\n%s" % (name, seed, output))
    if failures:
        print("%d of %d test binaries failed with seed %d" % (len(failures), len(binaries), seed))
        return 1
    print("all %d test binaries passed with seed %d" % (len(binaries), seed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
