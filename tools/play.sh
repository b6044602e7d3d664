#!/usr/bin/env bash
# Plays the game: in its window when there is a display, else a 30-second headless bot demo that
# writes its screenshots and trace to a folder named on the last line.
set -euo pipefail
build="$1"
out="$(mktemp -d "${TMPDIR:-/tmp}/tumbleroo-play.XXXXXX")"

# More games from a local server that puts its pictures into the game's writable directory.
coproc moregames { exec python3 "$(dirname "$0")/moregames_server.py" --data "$out/data"; }
moregames_pid=$moregames_PID
trap 'kill "$moregames_pid" 2>/dev/null || true' EXIT
read -r -t 10 port <&"${moregames[0]}" || { echo "the more-games server did not start" >&2; exit 1; }
export TUMBLEROO_MOREGAMES_URL="http://127.0.0.1:$port"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x "$build/hosts/desktop/tumbleroo" ]]; then
  TUMBLEROO_DATA_DIR="$out/data" "$build/hosts/desktop/tumbleroo"
  echo "Played; the game's data is in $out"
  exit 0
fi

"$build/hosts/headless/tumbleroo-sim" --jvm --start intro --seed 7 --bot-random 3 --games 10 --frames 1800 --data "$out/data" \
  --trace "$out/trace.jsonl" --shots "$out/shots" --shot-every 30
echo "Demo written to $out"
