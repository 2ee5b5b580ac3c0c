#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Extra package names given as
# arguments (a stage's own tools, such as clang for the fuzzers) are installed the same way.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libglfw3-dev libglm-dev
          libsqlite3-dev libpugixml-dev libcli11-dev libopenal-dev libstb-dev libgl-dev libgl1-mesa-dri
          xvfb xauth xdotool imagemagick fonts-dejavu-core "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
