#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need (as root, or with sudo).
# Usage: tools/install-deps.sh [game|test|sounds]
#   sounds: sox, for tools/make-sounds.sh only (the generated sounds are committed)
set -euo pipefail
what="${1:-test}"
game_packages=(cmake ninja-build g++ pkg-config ccache
  gnuplot-nox libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libx11-dev libglm-dev libstb-dev
  nlohmann-json3-dev libbullet-dev libcurl4-openssl-dev libcpp-httplib-dev libcli11-dev
  fonts-dejavu-core fonts-wqy-microhei libgl1-mesa-dri libegl-mesa0)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  clang libclang-rt-14-dev libfuzzer-14-dev)
case "$what" in
  game) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  sounds) packages=(sox) ;;
  *) echo "usage: $0 [game|test|sounds]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
