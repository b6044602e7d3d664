#!/usr/bin/env bash
# make package: the game as a Debian package in build/package. A Release build for /usr with
# Debian's own build flags (its hardening among them), then CPack's DEB generator.
#   tools/package/build.sh JOBS [CMAKE_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${1:-$(nproc)}"
shift || true
build=build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
# Debian's policy puts a game's programs in /usr/games and its data under /usr/share/games.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DTUMBLEROO_INSTALL_DATADIR=share/games/tumbleroo \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/tumbleroo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tumbleroo_*.deb
