#!/usr/bin/env bash
# Runs the window benchmark under a virtual display: with the rasteriser's own thread count, then
# with 2 and 1 rasteriser threads (LP_NUM_THREADS is read when the GL context is made).
# Usage: bench/window.sh [build folder] [benchmark flags...]; pin it, e.g. taskset -c 12-14.
set -euo pipefail
build=${1:-build}
shift || true
for threads in default 2 1; do
  echo "== rasteriser threads: $threads"
  if [ "$threads" = default ]; then
    xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$build/bench_window" "$@"
  else
    LP_NUM_THREADS=$threads xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$build/bench_window" --benchmark_filter=AgainstEmptyFrame "$@"
  fi
done
