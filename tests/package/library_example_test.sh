#!/usr/bin/env bash
# The library as another CMake project meets it: installed from a build tree into a fresh prefix
# (cmake --install: the development component, and the game's for its asset pack), the example
# examples/headless-frames configured against it by find_package(Tumbleroo) alone, built, and
# run on the installed pack.
#   tests/package/library_example_test.sh BUILD_DIR [JOBS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "$1")"
jobs="${2:-$(nproc)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

for component in development game; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >"$work/install.log" ||
    { cat "$work/install.log"; echo "FAILED: cmake --install --component $component"; exit 1; }
done
cmake -S "$here/../../examples/headless-frames" -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; echo "FAILED: the example's configure step"; exit 1; }
cmake --build "$work/example" -j "$jobs" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; echo "FAILED: the example's build"; exit 1; }
pack="$(dirname "$(find "$prefix" -name font_r.fnt)")"
"$work/example/headless-frames" "$pack" 2>"$work/run.log" || { cat "$work/run.log"; echo "FAILED: headless-frames"; exit 1; }
if grep -Ei "missing file|cannot (load|open|read)" "$work/run.log"; then echo "FAILED: the installed pack"; exit 1; fi
echo "ok: the example builds against the installed library and runs"
