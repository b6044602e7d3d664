#!/usr/bin/env bash
# Opens the desktop window on a private X server, lets it play by itself for five seconds of
# frames and expects a clean exit. Needs Xvfb, not a display.
set -euo pipefail
host="$1"
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../../support/xvfb.sh"

work="$(mktemp -d)"
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0
DISPLAY="$XVFB_DISPLAY" SDL_AUDIODRIVER=dummy TUMBLEROO_DATA_DIR="$work/data" \
  "$host" --autoplay-frames 300 2>"$work/host.log" || status=$?
grep -v '^libTXConnector' "$work/host.log" || true
[[ $status -eq 0 ]] || { echo "the host exited with $status"; exit 1; }
grep -q "video x11" "$work/host.log" || { echo "the host did not open an X11 window"; exit 1; }
grep -Eq "autoplay done: 300 frames, [1-9][0-9]* taps" "$work/host.log" || { echo "no taps were played"; exit 1; }
