#!/usr/bin/env bash
# The balance report: builds the game, installs the plotting library when missing, and plays
# scripts/report.py's games on all cores. Arguments go to report.py:
#   scripts/report.sh DIR [--games N] [--seed S]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh python3-matplotlib >/dev/null
scripts/build.sh >/dev/null
python3 -c 'import matplotlib' 2>/dev/null || PYTHON=/usr/bin/python3
exec "${PYTHON:-python3}" scripts/report.py "$@"
