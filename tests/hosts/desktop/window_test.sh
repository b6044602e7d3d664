#!/usr/bin/env bash
# Opens the desktop window on a private X server, lets it play by itself for five seconds of
# frames and expects a clean exit. Needs Xvfb, not a display.
set -euo pipefail
host="$1"
command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/install-deps.sh)"; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0
DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy TUMBLEROO_DATA_DIR="$work/data" \
  "$host" --autoplay-frames 300 2>"$work/host.log" || status=$?
grep -v '^libTXConnector' "$work/host.log" || true
[[ $status -eq 0 ]] || { echo "the host exited with $status"; exit 1; }
grep -q "video x11" "$work/host.log" || { echo "the host did not open an X11 window"; exit 1; }
grep -Eq "autoplay done: 300 frames, [1-9][0-9]* taps" "$work/host.log" || { echo "no taps were played"; exit 1; }
