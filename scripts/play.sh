#!/usr/bin/env bash
# Builds and plays: a window when a display exists, otherwise the headless autoplayer plays the
# game from start-up, three battles, and prints how it went. Extra arguments go to fuseclash.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/fuseclash "$@"
fi
if [ $# -eq 0 ]; then
  exec build/fuseclash --headless --autoplay --seed 1 --games 3
fi
exec build/fuseclash --headless "$@"
