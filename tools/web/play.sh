#!/usr/bin/env bash
# make web-play: serves the browser build (each file as its precompressed copy where the browser
# takes one) and the sample more-games list from one local server
# (the game asks its page's own origin for the list) on 127.0.0.1 at a free port, until Ctrl-C.
#   tools/web/play.sh WEB_DIR
set -euo pipefail
web="$(cd "$1" && pwd)"
coproc server { exec python3 "$(dirname "$0")/../moregames_server.py" --static "$web"; }
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
read -r -t 10 port <&"${server[0]}" || { echo "the server did not start" >&2; exit 1; }
echo "Tumbleroo in the browser: http://127.0.0.1:$port/  (Ctrl-C stops it)"
wait "$server_pid"
