#!/usr/bin/env bash
# The house layout (.clang-format) applied with clang-format.
#   scripts/format.sh FILE...       format those files in place (run it on every file you touch)
#   scripts/format.sh --check FILE  list those of the files that are not in the layout; fails if any
#   scripts/format.sh --all         format every C++ file of the tree
# Before the first --all over the tree, tables laid out by hand get `// clang-format off` and
# `// clang-format on` around them (World::frame's stage lines, ClassWide's one-line operators,
# the pick and cue tables of src/content/SpecialMoments.cpp, the picture rules of
# src/frontend/window/Pictures.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format >/dev/null
case "${1:-}" in
  --all) git ls-files '*.cpp' '*.h' | xargs -P "$(nproc)" -n 20 clang-format -i ;;
  --check)
    shift
    # The tree was laid out by clang-format 14; another major version lays some lines differently.
    version=$(clang-format --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
    if [ "$version" != 14 ]; then
      echo "format.sh: clang-format $version, not 14: the layout check is skipped" >&2
      exit 0
    fi
    bad=()
    for f in "$@"; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f"); done
    [ ${#bad[@]} -eq 0 ] || { printf 'not in the house layout: %s\n' "${bad[@]}"; exit 1; } ;;
  "") echo "format.sh: give files, --check FILE..., or --all" >&2; exit 2 ;;
  *) clang-format -i "$@" ;;
esac
