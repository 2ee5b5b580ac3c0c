#!/usr/bin/env bash
# A soak of random valid teams: GAMES battles (default 3000), each a random main hero (1..7,
# 10..34), partner (0..9), one or two enemies (1..34) and seed, with the update order shuffled;
# then SOAK_WHOLE whole-game runs (default a third of GAMES), each SOAK_WHOLE_GAMES games (default
# 5) played from start-up through the screens by one world, a random seed, the update order
# shuffled. All over all cores. Any stall, content fault or failed run (a non-zero exit: a content
# fault exits 5, a stall 3) is listed with its flags and fails the script.
#   scripts/soak.sh [GAMES] [JOBS]      (SOAK_SEED draws the same teams and seeds again)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-3000}
jobs=${2:-$(nproc)}
whole=${SOAK_WHOLE:-$((games / 3))}
whole_games=${SOAK_WHOLE_GAMES:-5}
source scripts/random-team.sh
need_binary soak
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
RANDOM=${SOAK_SEED:-$$}
for ((i = 0; i < games; i++)); do
  draw_battle
  echo "--battle $battle --seed $(((RANDOM << 15) | RANDOM))"
done > "$out/list"
for ((i = 0; i < whole; i++)); do
  echo "--games $whole_games --seed $(((RANDOM << 15) | RANDOM))"
done >> "$out/list"
# the draw above ran in this shell: a subshell (a pipeline) would reseed $RANDOM and lose the seed
xargs -P "$jobs" -L 1 sh -c '
  bin=$0
  line=$("$bin" --headless --autoplay --shuffle-updates "$@" 2>&1); rc=$?
  case "$line" in *"content fault"*|*stall*) [ $rc -eq 0 ] && rc=9;; esac
  [ $rc -eq 0 ] || printf "%s\n" "$* (exit $rc): $(printf "%s" "$line" | tr "\n" " ")"
' "$bin" < "$out/list" > "$out/failures" || true
failures=$(wc -l < "$out/failures")
if [ "$failures" -gt 0 ]; then
  cat "$out/failures"
  echo "soak: $failures of $((games + whole)) runs stalled, hit a content fault or failed"
  exit 1
fi
echo "soak: $games random teams and $whole whole-game runs of $whole_games games, shuffled updates: no stall, no content fault"
