#!/usr/bin/env bash
# Builds the game and every test, runs them all through ctest, then builds the unit tests
# with AddressSanitizer + UndefinedBehaviorSanitizer and runs those too, and finally runs
# every fuzz target (clang, libFuzzer) for 20 seconds from its seed corpus, and last builds the
# web version and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_BUILD_TESTS=ON -DBF_BUILD_BENCH=ON -DBF_BUILD_E2E=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBF_SANITIZE=ON -DBF_BUILD_TESTS=ON -DBF_BUILD_BENCH=OFF -DBF_BUILD_E2E=OFF \
  -DBF_UNIT_TESTS_ONLY=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit
BF_FUZZ_JOBS="$jobs" bash tools/run-fuzz.sh 20
bash tools/build-web.sh
bash tools/run-web-test.sh
