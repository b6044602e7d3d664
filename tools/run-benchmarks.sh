#!/usr/bin/env bash
# Runs every benchmark of a Release build in turn, each printing its figures. With a core number
# the single-threaded ones are pinned to it, as steady figures need; the renderer's frames are
# never pinned, since Mesa's software rasteriser draws them on a thread per core.
set -euo pipefail
build="$1"
core="${2:-}"

pinned() {
  if [[ -n "$core" ]]; then taskset -c "$core" "$@"; else "$@"; fi
}

for bench in engine/frame_bench engine/particles_bench engine/graphics_bench game/game_frame_bench \
             game/sim_run_bench hosts/recording_bench TXLibrary/checkplayerid_bench TXLibrary/tdjson_bench; do
  echo "== $bench"
  pinned "$build/bench/$bench"
done
if [[ -x "$build/bench/hosts/render_bench" ]]; then
  echo "== hosts/render_bench"
  "$build/bench/hosts/render_bench"
fi
