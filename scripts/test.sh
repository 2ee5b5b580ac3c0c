#!/usr/bin/env bash
# Builds everything and runs the whole suite; window tests run under a virtual display. Then the
# headless runner built with clang must play every game as the g++ build does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$(nproc)"
else
  ctest --output-on-failure -j "$(nproc)"
fi
cd ..
scripts/compare-builds.sh
