#!/usr/bin/env bash
# Checks every C++ file is in the house layout (.clang-format) and the includes between the game's
# folders (scripts/includes.py: no circle, no new folder pair), builds everything and runs the
# whole suite; window tests run under a virtual display. Then the browser build runs its test in
# headless Chromium (scripts/web.sh --test; FC_SKIP_WEB=1 leaves it out), and the headless runner
# built with clang and the browser must play every game as the g++ build does.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 scripts/format.sh --check
python3 scripts/includes.py   # no circle between game folders, no new folder pair, no new file circle
scripts/build.sh
(
  cd build
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$(nproc)"
  else
    ctest --output-on-failure -j "$(nproc)"
  fi
)
if [ "${FC_SKIP_WEB:-0}" != 1 ]; then
  scripts/web.sh --test
fi
scripts/compare-builds.sh   # g++, clang and (built just before) the browser
