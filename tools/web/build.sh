#!/usr/bin/env bash
# make web: the game for the browser in build/web. The asset pack and the app's icons are drawn
# by a build for this machine, the C libraries are built for WebAssembly once (cached in
# build/wasm-libs), then the game and its web host are compiled with Emscripten and the page is
# put together around them (the service worker, the precompressed copies).
#   tools/web/build.sh JOBS
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${1:-$(nproc)}"
tools/install-deps.sh tools/web/deps.txt
# shellcheck source=tools/web/emscripten-env.sh
source tools/web/emscripten-env.sh

cmake -S . -B build/web-assets -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF \
  -DTUMBLEROO_DESKTOP=OFF >/dev/null
cmake --build build/web-assets -j "$jobs" --target assets

tools/web/build-wasm-libs.sh build/wasm-libs "$jobs"

prefix="$PWD/build/wasm-libs/prefix"
# TUMBLEROO_WERROR=ON in the environment (CI) makes warnings errors here too.
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_WERROR="${TUMBLEROO_WERROR:-OFF}" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DTUMBLEROO_ASSET_DIR="$PWD/build/web-assets/assets" -DTUMBLEROO_ICON_DIR="$PWD/build/web-assets/app-icons" \
  -DTUMBLEROO_WEB_DIR="$PWD/build/web" >/dev/null
cmake --build build/web-build -j "$jobs" --target tumbleroo-page
echo "The game for the browser is in build/web (make web-play serves it)"
