#!/usr/bin/env bash
# Monkey runs: RUNS runs of `--monkey` (default 1000, FRAMES frames each, ten minutes by default),
# the update order shuffled; even runs from start-up, odd ones from a random valid team's battle
# (a main hero 1..7 or 10..34, a partner 0..9, one or two enemies 1..34). Every broken run is
# listed with the command that repeats it, then the tally by kind; any broken run fails the script.
#   scripts/monkey.sh [RUNS] [JOBS]    (MONKEY_SEED picks the runs, FRAMES their length)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000}
jobs=${2:-$(nproc)}
source scripts/random-team.sh
need_binary monkey
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
RANDOM=${MONKEY_SEED:-$$}
frames=${FRAMES:+--frames $FRAMES}
for ((i = 0; i < runs; i++)); do
  seed=$(((RANDOM << 15) | RANDOM))
  if ((i % 2)); then
    draw_battle
    echo "$seed --battle $battle"
  else
    echo "$seed"
  fi
done > "$out/list"
# the draw above ran in this shell: a subshell (a pipeline) would reseed $RANDOM and lose the seed
xargs -P "$jobs" -L 1 sh -c '
  seed=$1; shift
  line=$("$0" --headless --monkey --shuffle-updates --seed "$seed" '"$frames"' "$@" 2>&1); rc=$?
  case "$line" in *"monkey 1: ok"*) [ $rc -eq 0 ] && exit 0;; esac
  printf "%s\n" "--seed $seed $* (exit $rc): $(printf "%s" "$line" | tr "\n" " ")"
' "$bin" < "$out/list" > "$out/broken" || true
broken=$(wc -l < "$out/broken")
if [ "$broken" -gt 0 ]; then
  cat "$out/broken"
  echo "monkey: by kind:"
  # a content fault by its first fault, a broken invariant by its kind, anything else by its exit
  perl -ne 'if (/content fault: (.*?)(?= content fault:| monkey 1:|$)/) { print "content fault: $1\n" }
            elsif (/broken after [0-9.]* s: (.*), seed/) { (my $k = $1) =~ s/-?[0-9.]+ outside/N outside/; print "$k\n" }
            elsif (/\(exit (\d+)\)/) { print "exit $1\n" }' "$out/broken" | sort | uniq -c | sort -rn
  echo "monkey: $broken of $runs runs broke an invariant or failed"
  exit 1
fi
echo "monkey: $runs runs, half from start-up, half from a battle, shuffled updates: every invariant held"
