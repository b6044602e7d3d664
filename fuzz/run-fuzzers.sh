#!/bin/sh
# Builds the JSON, XML-store, BMFont and touch fuzz targets with clang in the given directory and runs each for
# the given number of seconds (default 60). Exits non-zero as soon as a target finds a crash, a
# leak or a hang; the reproducer is left in the build directory.
# Usage: fuzz/run-fuzzers.sh <build-dir> [seconds]
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 <build-dir> [seconds]" >&2
  exit 2
fi
mkdir -p "$1"
build=$(cd "$1" && pwd)
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)

# TUMBLEROO_WERROR=ON in the environment (CI) makes warnings errors here too.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTUMBLEROO_WERROR="${TUMBLEROO_WERROR:-OFF}" \
  -DTUMBLEROO_FUZZ=ON -DTUMBLEROO_TESTS=OFF -DTUMBLEROO_BENCH=OFF
cmake --build "$build" --target json_fuzz xmlstore_fuzz bmfont_fuzz touch_fuzz

for target in json xmlstore bmfont touch; do
  # A working corpus, so the seeds kept in the tree stay small.
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/$target/"* "$corpus/"
  echo "== ${target}_fuzz for ${seconds} s"
  (cd "$build" && "./fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus")
done
echo "== no crash found"
