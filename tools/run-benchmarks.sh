#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them. With no arguments every
# benchmark program runs; otherwise only those named (e.g. bench_game bench_bonus). Results
# go to stdout and, as JSON, to build-bench/results/<program>.json.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_BUILD_TESTS=OFF -DBF_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"
mkdir -p build-bench/results
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  mapfile -t programs < <(find build-bench/bench -type f -name 'bench_*' -perm -u+x -printf '%f\n' | sort)
fi
for name in "${programs[@]}"; do
  program="$(find build-bench/bench -type f -name "$name" -perm -u+x | head -n 1)"
  if [ -z "$program" ]; then
    echo "no benchmark program called $name" >&2
    exit 2
  fi
  echo "== $name"
  "$program" --benchmark_out="build-bench/results/$name.json" --benchmark_out_format=json
done
