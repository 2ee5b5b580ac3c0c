#!/usr/bin/env bash
# A soak of random valid teams: GAMES battles (default 3000), each a random main hero (1..7,
# 10..34), partner (0..9), one or two enemies (1..34) and seed, with the update order shuffled,
# run over all cores. Any stall, content fault or failed run is listed and fails the script.
#   scripts/soak.sh [GAMES] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-3000}
jobs=${2:-$(nproc)}
source scripts/random-team.sh
need_binary soak
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
RANDOM=${SOAK_SEED:-$$}
for ((i = 0; i < games; i++)); do
  draw_battle
  echo "$battle $(((RANDOM << 15) | RANDOM))"
done > "$out/list"
# the draw above ran in this shell: a subshell (a pipeline) would reseed $RANDOM and lose the seed
xargs -P "$jobs" -L 1 sh -c '
  line=$("$0" --headless --autoplay --shuffle-updates --battle "$1" --seed "$2" 2>&1); rc=$?
  case "$line" in *"content fault"*|*stall*) rc=9;; esac
  [ $rc -eq 0 ] || printf "%s\n" "--battle $1 --seed $2 (exit $rc): $(printf "%s" "$line" | tr "\n" " ")"
' "$bin" < "$out/list" > "$out/failures" || true
failures=$(wc -l < "$out/failures")
if [ "$failures" -gt 0 ]; then
  cat "$out/failures"
  echo "soak: $failures of $games games stalled, hit a content fault or failed"
  exit 1
fi
echo "soak: $games random teams, shuffled updates: no stall, no content fault"
