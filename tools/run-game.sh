#!/usr/bin/env bash
# Builds the game and runs it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_BUILD_TESTS=OFF -DBF_BUILD_BENCH=OFF >/dev/null
cmake --build build --target bouncefold -j "$(nproc)"
exec ./build/app/bouncefold "$@"
