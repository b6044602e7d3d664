#!/usr/bin/env python3
"""Writes the sample more-games list as a static site serves it, into DIR:
  DIR/getvalue             the answer to the game's POST /getvalue (a JSON array of the games)
  DIR/pictures/IMAGE       what GET /pictures/IMAGE answers: each game's picture
The same games and pictures as tools/moregames_server.py serves.
  moregames_site.py DIR
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moregames_server  # noqa: E402  (beside this folder)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: moregames_site.py DIR")
    site = sys.argv[1]
    os.makedirs(os.path.join(site, "pictures"), exist_ok=True)
    with open(os.path.join(site, "getvalue"), "w") as answer:
        json.dump(moregames_server.sample_games(), answer)
    for name, data in moregames_server.sample_pictures().items():
        with open(os.path.join(site, "pictures", name), "wb") as picture:
            picture.write(data)


if __name__ == "__main__":
    main()
