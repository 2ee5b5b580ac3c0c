#!/usr/bin/env bash
# A launch whose window cannot be opened (here a GL that offers no 3.3 core profile: Mesa told to
# offer 2.1) plays headless, and plays as a headless run on the same fresh save would: nothing the
# launch made while the window was being opened (such as a first run's fresh save record) changes
# the game it plays. Skipped without a display, or where the GL opens the window anyway.
#   window_fallback_test.sh FUSECLASH
set -euo pipefail
bin=$1
[ -n "${DISPLAY:-}" ] || { echo "skipped: no display"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
flags=(--battle 1,2,3 --seed 1 --frames 900)
out=$(MESA_GL_VERSION_OVERRIDE=2.1 XDG_DATA_HOME="$tmp/window" XDG_CACHE_HOME="$tmp/window" "$bin" "${flags[@]}")
if [ "$(head -n 1 <<<"$out")" != "no OpenGL 3.3 window could be opened; running headless" ]; then
  echo "skipped: this GL opened the window anyway"
  exit 77
fi
want=$(XDG_DATA_HOME="$tmp/headless" "$bin" --headless "${flags[@]}")
if ! diff <(tail -n +2 <<<"$out") <(echo "$want"); then
  echo "FAILED: the launch that fell back to headless played otherwise than a headless run on a fresh save"
  exit 1
fi
echo "a launch without its window plays as a headless first run"
