#!/usr/bin/env bash
# Builds the browser version of the game (WebAssembly + WebGL 2) into build-web/: index.html,
# bouncefold.js, bouncefold.wasm and bouncefold.data (the assets). Serve that folder with any
# web server and open index.html; flags go in the query string (index.html?autoplay&levels=2).
#
# Installs what it needs (tools/install-deps.sh web), builds the C libraries once from
# Debian's source packages into a cache shared by every clone on the machine, as ccache is
# (BF_WEB_CACHE, default ~/.cache/bouncefold/web; rebuilt only when tools/web/build-libs.sh or
# the compiler changes), then compiles the game with emscripten (-O2, no tests) in
# build-web/cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
cache_home="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
cache_home="${cache_home:-$root/.cache}"
bash tools/install-deps.sh web
# emcc's JavaScript passes need Debian's node modules (acorn and friends).
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten cache is prebuilt and frozen; a user who cannot write to it gets a
# private tree of links to it (emcc takes a lock file in its cache folder).
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$cache_home/bouncefold/emscripten"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$EM_CACHE"
    cp -rs /usr/share/emscripten/cache/. "$EM_CACHE/"
  fi
fi
cache="${BF_WEB_CACHE:-$cache_home/bouncefold/web}"
bash tools/web/build-libs.sh "$cache"
emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBF_BUILD_TESTS=OFF -DBF_BUILD_BENCH=OFF -DBF_BUILD_E2E=OFF -DBF_WEB_PREFIX="$cache/prefix" \
  -DBF_WEB_OUTPUT="$root/build-web" > /dev/null
cmake --build build-web/cmake -j "$(nproc)"
echo "build-web: the game is in $root/build-web (serve it, open index.html)"
