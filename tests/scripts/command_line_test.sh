#!/usr/bin/env bash
# Flags that only the window can honour are refused when there is no display to open it, rather
# than ignored with exit status 0. Usage: command_line_test.sh FUSECLASH
set -euo pipefail
binary=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
check() {
    local expected=$1
    shift
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$binary" "$@" >out.txt 2>err.txt
    local status=$?
    set -e
    if [ "$status" != 2 ] || ! grep -qF "fuseclash: $expected" err.txt || [ -s out.txt ]; then
        echo "$*: exit $status, output $(head -c 80 out.txt), $(cat err.txt)"
        failed=1
    fi
}
check "--screenshot needs the window, and no display was found" --screenshot shot.png --frames 3
[ ! -e shot.png ] || { echo "--screenshot without a display wrote a file"; failed=1; }
check "--frames does not work with --autoplay without the window" --autoplay --frames 30
[ "$failed" = 0 ] || exit 1
echo "without a display: --screenshot and --autoplay --frames refused"
