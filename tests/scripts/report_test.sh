#!/usr/bin/env bash
# The balance report's games.csv: the columns it promises, a row per game, and the same file from
# two runs with one seed. Usage: report_test.sh FUSECLASH REPORT_PY
set -euo pipefail
binary=$1
report=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$report" "$out/a" --games 20 --seed 7 --binary "$binary" --jobs 4 --no-plots 2>/dev/null
python3 "$report" "$out/b" --games 20 --seed 7 --binary "$binary" --jobs 2 --no-plots 2>/dev/null
expected="seed,game,main,partner,enemy1,enemy2,fusion,result,seconds,presses,dealt,taken,specials,blocks,skill,mainType,enemyType"
header=$(head -1 "$out/a/games.csv")
[ "$header" = "$expected" ] || { echo "columns: $header"; exit 1; }
rows=$(($(wc -l < "$out/a/games.csv") - 1))
[ "$rows" -ge 20 ] || { echo "only $rows rows"; exit 1; }
# every row has every column, a known result and whole-number tallies
awk -F, 'NR > 1 && (NF != 17 || $8 !~ /^(win|loss|stall)$/ || $11 !~ /^[0-9]+$/ || $14 !~ /^[0-9]+$/) { print "bad row " NR ": " $0; bad = 1 }
         END { exit bad }' "$out/a/games.csv"
grep -q ',0.00,' "$out/a/games.csv" && grep -q ',1.00,' "$out/a/games.csv" || { echo "the skill levels are missing"; exit 1; }
cmp "$out/a/games.csv" "$out/b/games.csv" || { echo "two runs with one seed differ"; exit 1; }
echo "games.csv: $rows rows, the same from both runs"
