#!/usr/bin/env bash
# Same seed, same game from every build: builds the headless runner with clang into build-clang/
# (only the fuseclash target) and compares its output with the g++ build's in build/ for a set of
# battles and seeds, and for a log recorded by each build replayed on the other. Then, when the
# browser build is there (build-web/, scripts/web.sh --build) and FC_SKIP_WEB is not 1, headless
# Chromium replays logs the g++ build recorded to the lines it printed, and a log the browser
# recorded replays on both native builds to the lines the page told (tests/web/ReplayGame.cjs).
# Any difference fails the script and shows both outputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang
[ -x build/fuseclash ] || { echo "compare-builds: build/fuseclash (g++) is not built"; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFC_BUILD_WINDOW=OFF -DFC_BUILD_TESTS=OFF -DFC_BUILD_BENCH=OFF -DFC_WERROR=ON >/dev/null
cmake --build build-clang -j "$(nproc)" --target fuseclash >/dev/null
gxx=build/fuseclash
clang=build-clang/fuseclash
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
same() {   # what, then the two outputs
  if [ "$2" != "$3" ]; then
    echo "compare-builds: $1 differs"; echo "  g++:   ${2//$'\n'/$'\n         '}"; echo "  clang: ${3//$'\n'/$'\n         '}"
    failed=1
  fi
}
runs=0
for battle in 1,2,3 4,5,6,7 12,5,33,29 26,8,1,2 16,0,2,5; do
  for seed in 1 7 114; do
    args=(--headless --autoplay --battle "$battle" --seed "$seed" --shuffle-updates)
    played=$("$gxx" "${args[@]}" 2>&1) || true
    # every row compares a game, not two refusals
    [[ $played == "game 1: "* ]] || { echo "compare-builds: --battle $battle --seed $seed plays no game: $played"; failed=1; }
    same "--battle $battle --seed $seed" "$played" "$("$clang" "${args[@]}" 2>&1)"
    runs=$((runs + 1))
  done
done
# A log recorded by one build replays on the other to the recording's own result.
# the whole game through the screens, battle after battle in one run
for seed in 1 5; do
  args=(--headless --autoplay --seed "$seed" --games 3 --shuffle-updates)
  same "the whole game --seed $seed" "$("$gxx" "${args[@]}" 2>&1)" "$("$clang" "${args[@]}" 2>&1)"
  runs=$((runs + 3))
done
for pair in "$gxx $clang" "$clang $gxx"; do
  set -- $pair
  played=$("$1" --headless --autoplay --battle 4,5,6,7 --seed 9 --games 2 --record "$tmp/r.log" 2>&1)
  same "a log recorded by $1 replayed on $2" "$played" "$("$2" --headless --autoplay --replay "$tmp/r.log" 2>&1)"
done
[ $failed -eq 0 ] || exit 1
if [ "${FC_SKIP_WEB:-0}" != 1 ] && [ -f build-web/fuseclash.wasm ] && [ -d build-web/node/node_modules/playwright-core ]; then
  browser=$(node tests/web/ReplayGame.cjs build-web "$gxx" "$clang") || { echo "compare-builds: the browser differs"; exit 1; }
  runs=$((runs + $(sed -n 's/^games //p' <<<"$browser")))
  echo "compare-builds: g++, clang and the browser agree on $runs games and on each other's recorded logs"
else
  echo "compare-builds: g++ and clang agree on $runs games and on each other's recorded logs (the browser left out)"
fi
