#!/usr/bin/env bash
# clang-tidy with the checks the project keeps (.clang-tidy: bugprone-*, function size, magic
# numbers outside the content tables) over the game's sources. Any finding fails the script.
#   scripts/tidy.sh                  every .cpp file of src/
#   scripts/tidy.sh --changed [REF]  the .cpp files changed since REF (default main), with the
#                                    .cpp beside each changed header
#   scripts/tidy.sh FILE...          the files given
#   scripts/tidy.sh --sizes [FILE...]  only the function-size check (100 lines, nesting 5), every
#                                    .cpp file of src/ or the files given: what CI runs (about two
#                                    minutes on two cores; all the checks take three times as long)
# Reads the compile commands of build-tidy/, configured here for clang without precompiled headers
# (clang-tidy reads neither g++'s precompiled headers nor its own warning options). TIDY_JOBS sets
# the number of clang-tidy processes (default: all cores).
# A header's numbers are the defaults of the fields it declares, named by their field, so magic
# numbers are held against the .cpp files only; every other check covers the headers too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang clang-tidy >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_PCH=OFF >/dev/null
# the browser runner is compiled by the browser toolchain only, so the host's database lacks it
sources() { grep -E '^src/.*\.cpp$' | grep -v '^src/frontend/web/' || true; }
files=()
checks=()
if [ "${1:-}" = --sizes ]; then
  checks=(--checks=-*,readability-function-size)
  shift
fi
if [ "${1:-}" = --changed ]; then
  ref=${2:-main}
  mapfile -t files < <(git diff --name-only "$ref" -- src |
    sed -E 's/\.h$/.cpp/' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done | sources)
elif [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' | sources)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no source file to check"
  exit 0
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%s\n' "${files[@]}" |
  xargs -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy -p build-tidy --quiet "${checks[@]}" >"$out" 2>&1 || true
# one line per finding (a header's finding comes once, however many files include it)
# a file clang-tidy could not read counts as a finding too
findings=$(grep -E '(^|: )(warning|error): |^Error while processing' "$out" | grep -vE '\.h:[0-9]+:[0-9]+: warning: .*\[readability-magic-numbers\]$' |
  sort -u || true)
count=$(printf '%s' "$findings" | grep -c . || true)
if [ "$count" -gt 0 ]; then
  printf '%s\n' "$findings"
  echo "tidy: $count findings in ${#files[@]} files"
  exit 1
fi
echo "tidy: ${#files[@]} files, no finding"
