# Sourced by the web build's scripts: Debian's Emscripten runs its tools on the machine's Node,
# which finds the JavaScript modules they need only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if ! command -v emcmake >/dev/null; then
  echo "emcmake not found: install the Debian package emscripten (make web does)" >&2
  exit 1
fi
