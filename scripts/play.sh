#!/usr/bin/env bash
# Builds and plays: a window when a display exists, otherwise the headless autoplayer plays a
# battle and prints how it went. Extra arguments go to fuseclash.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/fuseclash "$@"
fi
if [ $# -eq 0 ]; then
  exec build/fuseclash --headless --autoplay --battle 1,2,3 --seed 1
fi
exec build/fuseclash --headless "$@"
