#!/usr/bin/env bash
# Plays the game: in its window when there is a display, keeping the player's progress between
# runs; else a 30-second headless bot demo in a fresh folder named on the last line, with its
# screenshots and trace.
set -euo pipefail
build="$1"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x "$build/hosts/desktop/tumbleroo" ]]; then
  window=1
  # The desktop host's own writable directory: TUMBLEROO_DATA_DIR, else the XDG data folder.
  if [[ -n "${TUMBLEROO_DATA_DIR:-}" ]]; then
    data="$TUMBLEROO_DATA_DIR"
  elif [[ -n "${XDG_DATA_HOME:-}" ]]; then
    data="$XDG_DATA_HOME/tumbleroo"
  else
    data="$HOME/.local/share/tumbleroo"
  fi
else
  window=0
  out="$(mktemp -d "${TMPDIR:-/tmp}/tumbleroo-play.XXXXXX")"
  data="$out/data"
fi

# More games from a local server that puts its pictures into the game's writable directory.
coproc moregames { exec python3 "$(dirname "$0")/moregames_server.py" --data "$data"; }
moregames_pid=$moregames_PID
trap 'kill "$moregames_pid" 2>/dev/null || true' EXIT
read -r -t 10 port <&"${moregames[0]}" || { echo "the more-games server did not start" >&2; exit 1; }
export TUMBLEROO_MOREGAMES_URL="http://127.0.0.1:$port"

if [[ $window == 1 ]]; then
  TUMBLEROO_DATA_DIR="$data" "$build/hosts/desktop/tumbleroo"
  echo "Played; your progress is kept in $data"
  exit 0
fi

"$build/hosts/headless/tumbleroo-sim" --jvm --start intro --seed 7 --bot-random 3 --games 10 --frames 1800 --data "$data" \
  --trace "$out/trace.jsonl" --shots "$out/shots" --shot-every 30
echo "Demo written to $out"
