#!/usr/bin/env bash
# Builds the game and the non-window suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/, runs the suite, then a short shuffled soak of autoplayed battles. Any report
# of either sanitizer fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# -O1 with line tables only builds much quicker than -O2 -g, and reports still name file and line
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DFC_BUILD_WINDOW=OFF -DFC_BUILD_BENCH=OFF -DFC_WERROR=ON >/dev/null
cmake --build build-asan -j "$(nproc)" --target fc_tests fuseclash
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
# The soak: one- and two-enemy teams over a range of seeds, update order shuffled.
battles=("1,2,3" "4,5,6,7" "12,2,33,29" "3,8,20" "7,9,15,31" "16,0,2,5")
failed=0
for seed in 1 2 3 4 5 6 7 8 9 10; do
  for b in "${battles[@]}"; do
    if ! out=$(build-asan/fuseclash --headless --autoplay --battle "$b" --seed "$seed" --shuffle-updates 2>&1); then
      echo "sanitized soak: --battle $b --seed $seed failed:"; echo "$out" | tail -20; failed=1
    fi
  done
done
[ $failed -eq 0 ] && echo "sanitized soak: ${#battles[@]} teams x 10 seeds clean"
exit $failed
