#!/usr/bin/env bash
# A run in the window, its presses coming from the window's own events, replays headless to the
# lines the window printed. The autoplayer plays at a person's pace (--human, every advert filled,
# read five seconds before it closes one) from start-up through the screens to the end of the first
# battle, while xdotool, as a second hand on the same mouse and keyboard, holds presses down on the
# screen, presses the back key, clicks the close button of every other full-screen advert it sees
# (the autoplayer closes the rest, a close of its own in the log), and saves the run with F5 on
# the way. The log --record writes when the window closes replays to the same
# team, fusions, unlocks, result and presses; the one F5 saved is the same run up to its frame.
# Usage: window_replay_test.sh FUSECLASH   (needs a display, xdotool and ImageMagick's import;
# skipped, 77, without)
set -euo pipefail
binary=$1
command -v xdotool >/dev/null && command -v import >/dev/null && [ -n "${DISPLAY:-}" ] ||
    { echo "no display, xdotool or import: skipped"; exit 77; }
dir=$(mktemp -d); [ -n "${KEEP:-}" ] && echo "kept in $dir"
trap 'kill "$game" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
export XDG_DATA_HOME=$dir/data   # the window's save file and its F5 replays, the player's own left alone
lines() { grep -E '^(team|fusion|unlocked|game [0-9]+|card): ' "$1" || true; }

"$binary" --autoplay --human --ads fill --seed "${SEED:-4}" --record "$dir/run.log" >"$dir/window.txt" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Fuse Clash$' | head -n 1)
# the reference screen's pixels, y up, in the window's own (the window opens at 1280x720)
at() { xdotool mousemove --window "$window" "$1" $((720 - $2)) "${@:3}"; }
# looks at the picture as a person would: the close button's red, beside its cross
advert_up() {
    local pixel
    pixel=$(import -window root -crop 1x1+1170+45 txt:- 2>/dev/null | grep -o 'srgb([0-9,]*)' || true)
    [[ $pixel =~ srgb\(([0-9]+),([0-9]+),([0-9]+)\) ]] &&
        [ "${BASH_REMATCH[1]}" -gt 180 ] && [ "${BASH_REMATCH[2]}" -lt 110 ] && [ "${BASH_REMATCH[3]}" -lt 110 ]
}
# every other full-screen advert seen, its close button clicked; the autoplayer closes the others
seen=0
shown=0
look() {
    if advert_up; then
        [ "$shown" -eq 0 ] && seen=$((seen + 1))
        shown=1
        if [ $((seen % 2)) -eq 1 ]; then at 1200 650 click 1 2>/dev/null || return 1; fi
    else
        shown=0
    fi
}
round=0
while kill -0 "$game" 2>/dev/null; do
    round=$((round + 1))
    at 1000 420 mousedown 1 2>/dev/null || break   # a held press on the screen
    sleep 0.25
    xdotool mouseup 1 2>/dev/null || break
    look || break
    sleep 0.15
    look || break
    # once: the back key pauses, and the pause menu's Resume goes on (a second back would quit)
    if [ "$round" -eq 3 ]; then
        xdotool key --window "$window" Escape 2>/dev/null || break
        sleep 0.5
        at 640 486 click 1 2>/dev/null || break
    fi
    [ "$round" -eq 6 ] && { xdotool key --window "$window" F5 2>/dev/null || break; }
    sleep 0.3
done
wait "$game" || { echo "the window's run failed"; cat "$dir/window.txt"; exit 1; }

failed=0
window_lines=$(lines "$dir/window.txt")
replay_lines=$("$binary" --headless --autoplay --replay "$dir/run.log" | grep -E '^(team|fusion|unlocked|game [0-9]+|card): ' || true)
if [[ $window_lines != *"game 1: "* ]] || [ "$window_lines" != "$replay_lines" ]; then
    echo "the window printed:"; echo "$window_lines"; echo "its replay:"; echo "$replay_lines"; failed=1
fi
# what the run's log holds: held presses (a release frames after its press), the back key, clicks
# on the close button while an advert was up (the autoplayer closing one is a "close" line)
grep -q ' back$' "$dir/run.log" || { echo "no back key in the log"; failed=1; }
awk '$2 == "down" && $3 == "1000.0" { d = $1 } $2 == "up" && $3 == "1000.0" && $1 > d { held = 1 } END { exit !held }' \
    "$dir/run.log" || { echo "no held press in the log"; failed=1; }
grep -q ' down 1200.0 650.0$' "$dir/run.log" || { echo "no click on the close button in the log"; failed=1; }
# the F5 save: the run's first events
saved=$(ls "$dir"/data/fuseclash/replays/replay-*.log 2>/dev/null | head -n 1)
if [ -z "$saved" ]; then
    echo "F5 saved no replay"; cat "$dir/window.txt"; failed=1
elif events=$(grep -cv '^#' "$saved") && ! cmp -s <(grep -v '^#' "$saved") <(grep -v '^#' "$dir/run.log" | head -n "$events"); then
    echo "the replay F5 saved is not the start of the run's log"; failed=1
fi
closes=$(grep -c ' close$' "$dir/run.log" || true)
clicks=$(grep -c ' down 1200.0 650.0$' "$dir/run.log" || true)
echo "window run: $(wc -l <"$dir/run.log") log lines, $clicks clicks on the close button, $closes adverts closed by the autoplayer"
echo "$window_lines"
exit $failed
