#!/usr/bin/env bash
# The human autoplay: GAMES whole games (default 200) played from start-up through the screens by
# `--autoplay --human`, at a person's pace, split over RUNS runs of one world each (seeds 1..RUNS,
# or from HUMAN_SEED on), run JOBS at a time. Each run must end with status 0 and print only the
# whole-game autoplay's kinds of lines (team, fusion, unlocked, card, the game's summary): a stall,
# a content fault, what no person should meet ("a person met ...") or any other line is listed
# with the command that repeats it and fails the script; so does a set of runs in which no fusion
# was taken.
#   scripts/human.sh [GAMES] [RUNS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-200}
runs=${2:-4}
jobs=${3:-$(nproc)}
first=${HUMAN_SEED:-1}
source scripts/random-team.sh
need_binary human
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((i = 0; i < runs; i++)); do
  # the games shared out evenly, the first runs taking one more
  echo "$((first + i)) $((games / runs + (i < games % runs ? 1 : 0)))"
done | awk '$2 > 0' > "$out/list"
xargs -P "$jobs" -L 1 sh -c '
  "$0" --headless --autoplay --human --seed "$1" --games "$2" > "'"$out"'/run-$1.txt" 2>&1
  echo "$1 $2 $?" > "'"$out"'/rc-$1.txt"
' "$bin" < "$out/list"
bad=0
played=0
fusions=0
while read -r seed count; do
  read -r _ _ rc < "$out/rc-$seed.txt"
  log="$out/run-$seed.txt"
  played=$((played + $(grep -c '^game [0-9]*: \(win\|loss\) ' "$log" || true)))
  fusions=$((fusions + $(grep -c '^fusion: ' "$log" || true)))
  odd=$(grep -v -E '^(team|fusion|unlocked|card): |^game [0-9]+: (win|loss) ' "$log" || true)
  if [ "$rc" -ne 0 ] || [ -n "$odd" ]; then
    echo "--seed $seed --games $count (exit $rc): $(printf "%s" "$odd" | head -5 | tr "\n" " ")"
    bad=$((bad + 1))
  fi
done < "$out/list"
if [ "$bad" -gt 0 ]; then
  echo "human: $bad of $runs runs stalled, met a content fault or what no person should, or failed (repeat one with $bin --headless --autoplay --human --seed S --games N)"
  exit 1
fi
if [ "$fusions" -eq 0 ]; then
  echo "human: $played games and not one fusion taken"
  exit 1
fi
echo "human: $played games at a person's pace over $runs runs, $fusions fusions: no stall, no content fault"
