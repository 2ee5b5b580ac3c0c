#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each for SECONDS (default
# 60) on a copy of its seed corpus in tests/fuzz/corpus. A crash leaves its input in
# build-fuzz/crashes/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_FUZZ=ON \
  -DFC_BUILD_TESTS=OFF -DFC_BUILD_BENCH=OFF -DFC_BUILD_WINDOW=OFF -DFC_WERROR=ON >/dev/null
targets=(fuzz_save_record fuzz_input_log fuzz_options)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
mkdir -p build-fuzz/crashes
status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/${t#fuzz_}
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"${t#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  log=build-fuzz/$t.log
  if build-fuzz/$t -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 -close_fd_mask=3 \
       -artifact_prefix=build-fuzz/crashes/"$t"- "$corpus" >"$log" 2>&1; then
    echo "$t: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1) in ${seconds}s, no crash"
  else
    echo "$t: FAILED, see $log and build-fuzz/crashes/"; tail -30 "$log"; status=1
  fi
done
exit $status
