# Sourced by the tests that open a window: a private X server, so they need no display.
#   start_xvfb DIR   starts Xvfb (it picks a free display itself and writes its number into
#                    DIR/display once it is ready) and sets XVFB_DISPLAY (":N") and XVFB_PID
#   stop_xvfb        stops it again
start_xvfb() {
  local work="$1"
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/install-deps.sh)"; return 1; }
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
  XVFB_DISPLAY=":$(head -n1 "$work/display")"
}

stop_xvfb() {
  if [[ -n "${XVFB_PID:-}" ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
