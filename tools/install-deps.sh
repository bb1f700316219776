#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need (as root, or with sudo).
# Usage: tools/install-deps.sh [game|test|web|sounds]
#   web: emscripten and Chromium, for tools/build-web.sh and tools/run-web-test.sh
#   sounds: sox, for tools/make-sounds.sh only (the generated sounds are committed)
set -euo pipefail
what="${1:-test}"
game_packages=(cmake ninja-build g++ pkg-config ccache
  gnuplot-nox libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libx11-dev libglm-dev libstb-dev
  nlohmann-json3-dev libbullet-dev libcurl4-openssl-dev libcpp-httplib-dev libcli11-dev
  fonts-dejavu-core fonts-wqy-microhei libgl1-mesa-dri libegl-mesa0)
# The browser build: emscripten (with Debian's node modules), the header-only libraries and
# stb's headers, Debian's archive keyring for the library sources, Chromium for the test.
web_packages=(emscripten cmake ninja-build python3 ca-certificates debian-archive-keyring
  libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev chromium)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  clang libclang-rt-14-dev libfuzzer-14-dev)
case "$what" in
  game) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  sounds) packages=(sox) ;;
  *) echo "usage: $0 [game|test|web|sounds]" >&2; exit 2 ;;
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
