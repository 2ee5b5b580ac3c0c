#!/usr/bin/env bash
# Input logs through pipes: a log is read once, from a pipe as from a file; a named pipe nobody
# writes to is refused once the read's time is up; a --record target that cannot take the log is
# refused before the run. Usage: input_log_test.sh FUSECLASH
set -euo pipefail
binary=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failed=0
fail() { echo "$*"; failed=1; }

"$binary" --headless --autoplay --seed 5 --battle 1,2,3 --record good.log >recorded.out
"$binary" --headless --autoplay --replay good.log >file.out
"$binary" --headless --autoplay --replay <(cat good.log) >pipe.out || fail "--replay <(cat good.log): exit $?"
cmp -s recorded.out file.out || fail "the replay of the file ends otherwise than the run"
cmp -s file.out pipe.out || fail "the replay through a pipe ends otherwise than the file's"

mkfifo unwritten.log
set +e
timeout 60 "$binary" --headless --autoplay --replay unwritten.log >/dev/null 2>err.txt
status=$?
set -e
[ "$status" = 2 ] && grep -q "^fuseclash: unwritten.log: not read to its end within" err.txt ||
    fail "--replay of a pipe nobody writes to: exit $status, $(cat err.txt)"

mkfifo unread.log
for target in /dev/full unread.log; do
    set +e
    timeout 60 "$binary" --headless --autoplay --seed 5 --battle 1,2,3 --record "$target" >out.txt 2>err.txt
    status=$?
    set -e
    [ "$status" = 2 ] && [ ! -s out.txt ] && grep -q "^fuseclash: --record $target: is not a regular file" err.txt ||
        fail "--record $target: exit $status, output $(head -c 80 out.txt), $(cat err.txt)"
done
[ "$failed" = 0 ] || exit 1
echo "input logs through pipes: read once, refused in time, unwritable targets refused before the run"
