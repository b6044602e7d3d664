#!/usr/bin/env bash
# Plays the game: a headless bot demo that writes its trace to a folder named on the last line.
set -euo pipefail
build="$1"
out="$(mktemp -d "${TMPDIR:-/tmp}/tumbleroo-play.XXXXXX")"
"$build/hosts/headless/tumbleroo-sim" --seed 7 --bot-random 3 --games 3 --data "$out/data" --trace "$out/trace.jsonl"
echo "Demo written to $out"
