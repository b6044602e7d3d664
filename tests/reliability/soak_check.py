#!/usr/bin/python3
"""Runs tumbleroo-sim with --soak-report and checks its soak lines.

The first line is taken before any game has ended, while the caches (textures, fonts) still
fill; from the second line on the live node and object counts must stay exactly equal, and, with
--rss-slack-kb, resident memory may not grow by more than that. Passes the sim's own lines through;
exits non-zero when the sim failed (a sanitizer report, a leak) or a figure moved.

Usage: soak_check.py [--rss-slack-kb N] -- <tumbleroo-sim> <options, --soak-report among them>
"""
import argparse
import re
import subprocess
import sys

LINE = re.compile(r"^tumbleroo-sim: soak games (\d+) nodes (\d+) objects (\d+) rss_kb (\d+)$")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rss-slack-kb", type=int)
    parser.add_argument("sim", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.sim[1:] if args.sim[:1] == ["--"] else args.sim
    if not command:
        parser.error("no sim command")

    run = subprocess.run(command, stderr=subprocess.PIPE, text=True, errors="replace")
    sys.stderr.write(run.stderr)
    reports = [tuple(map(int, m.groups())) for m in map(LINE.match, run.stderr.splitlines()) if m]
    failures = []
    if run.returncode != 0:
        failures.append("the sim exited with status %d" % run.returncode)
    if len(reports) < 3:
        failures.append("%d soak lines, want at least 3" % len(reports))
    else:
        _, nodes, objects, rss = reports[1]
        for games, n, o, r in reports[2:]:
            if (n, o) != (nodes, objects):
                failures.append("after %d games: nodes %d objects %d, baseline %d and %d" % (games, n, o, nodes, objects))
            if args.rss_slack_kb is not None and r > rss + args.rss_slack_kb:
                failures.append("after %d games: rss %d KiB, baseline %d + %d" % (games, r, rss, args.rss_slack_kb))
    for failure in failures:
        print("soak_check: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
