#!/usr/bin/env bash
# Builds everything but the benchmarks in Release (-O3), the build type a packager uses, with g++
# into build-release/ and with clang into build-release-clang/, warnings as errors: the project's
# own builds are RelWithDebInfo, and g++ finds things at -O3 it does not see at -O2.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang
for compiler in g++ clang; do
  if [ "$compiler" = clang ]; then dir=build-release-clang; cc=clang; cxx=clang++; else dir=build-release; cc=gcc; cxx=g++; fi
  CC=$cc CXX=$cxx cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFC_BUILD_BENCH=OFF -DFC_WERROR=ON >/dev/null
  cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1 || {
    grep -v '^\[[0-9]*/[0-9]*\]' "$dir/build.log" | head -80; echo "release-builds: the $compiler Release build failed"; exit 1; }
done
echo "release-builds: g++ and clang Release builds have no warning"
