#!/usr/bin/env python3
"""The machine's own Debian sources, for a root made beside it.

Reads APT's sources (the one-line and the deb822 forms) and keeps the binary entries of this
release: its codename and the -updates and -security suites of it. Prints the address of the
entry that serves the release itself (a mirror for debootstrap) and, with --write FILE, writes
the kept entries as a deb822 sources file for the new root. Other registries of the machine are
left out: the new root has none of their keys.
  debian_sources.py [--root /] [--write FILE]
"""
import argparse
import glob
import os
import re
import sys


def codename(root):
    with open(os.path.join(root, "etc/os-release")) as release:
        for line in release:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    sys.exit("debian_sources: no VERSION_CODENAME in /etc/os-release")


def one_line_entries(path):
    """The entries of a .list file as dicts with types, uris, suites, components, signed_by."""
    entries = []
    with open(path) as listing:
        for line in listing:
            line = line.split("#", 1)[0].strip()
            options = ""
            match = re.match(r"^(\S+)\s+\[([^\]]*)\]\s+(.*)$", line)
            if match:
                kind, options, rest = match.groups()
            else:
                kind, _, rest = line.partition(" ")
            words = rest.split()
            if not kind or len(words) < 2:
                continue
            signed_by = re.search(r"signed-by=(\S+)", options)
            entries.append({"types": [kind], "uris": [words[0]], "suites": [words[1]],
                            "components": words[2:], "signed_by": signed_by.group(1) if signed_by else None})
    return entries


def deb822_entries(path):
    entries = []
    with open(path) as sources:
        for stanza in re.split(r"\n\s*\n", sources.read()):
            fields = {}
            for line in stanza.splitlines():
                if line.startswith("#") or ":" not in line or line[0].isspace():
                    continue
                key, _, value = line.partition(":")
                fields[key.strip().lower()] = value.split()
            if fields.get("enabled", ["yes"])[0].lower() == "no" or "uris" not in fields:
                continue
            signed_by = fields.get("signed-by")
            entries.append({"types": fields.get("types", []), "uris": fields["uris"],
                            "suites": fields.get("suites", []), "components": fields.get("components", []),
                            "signed_by": signed_by[0] if signed_by else None})
    return entries


def release_entries(root, release):
    apt = os.path.join(root, "etc/apt")
    entries = []
    for path in [os.path.join(apt, "sources.list")] + sorted(glob.glob(os.path.join(apt, "sources.list.d/*.list"))):
        if os.path.isfile(path):
            entries += one_line_entries(path)
    for path in sorted(glob.glob(os.path.join(apt, "sources.list.d/*.sources"))):
        entries += deb822_entries(path)
    wanted = {release, release + "-updates", release + "-security"}
    kept = []
    for entry in entries:
        suites = [suite for suite in entry["suites"] if suite in wanted]
        if "deb" in entry["types"] and suites:
            kept.append(dict(entry, suites=suites))
    return kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default="/", help="the machine whose sources are read")
    parser.add_argument("--write", help="a deb822 sources file of the kept entries")
    options = parser.parse_args()
    release = codename(options.root)
    entries = release_entries(options.root, release)
    mirrors = [entry["uris"][0] for entry in entries if release in entry["suites"]]
    if not mirrors:
        sys.exit("debian_sources: no source of %s in %s/etc/apt" % (release, options.root.rstrip("/")))
    if options.write:
        with open(options.write, "w") as out:
            for entry in entries:
                out.write("Types: deb\nURIs: %s\nSuites: %s\nComponents: %s\n" % (
                    " ".join(entry["uris"]), " ".join(entry["suites"]), " ".join(entry["components"])))
                if entry["signed_by"]:
                    out.write("Signed-By: %s\n" % entry["signed_by"])
                out.write("\n")
    print(release, mirrors[0])


if __name__ == "__main__":
    main()
