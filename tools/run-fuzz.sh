#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan + UBSan) and runs each for
# SECONDS (default 60), starting from its seed corpus in tests/fuzz/corpus/<name>/.
# Usage: tools/run-fuzz.sh [SECONDS] [TARGET...]
#   New inputs go to build-fuzz/corpus/<name>/ (the seed corpus in the repo is not changed);
#   a crash, leak, timeout or failed check is saved as build-fuzz/findings/<name>/crash-*
#   and the script exits 1. Each target's execution count is printed when it ends.
#   BF_FUZZ_JOBS=N runs N targets at a time (default 1); BF_FUZZ_BUILD=DIR builds in DIR
#   (default build-fuzz). Scratch files go to /dev/shm when TMPDIR is not set (the save
#   targets write real files; a memory file system keeps their fsyncs cheap).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac
all_targets=(fuzz_level_file fuzz_save_file fuzz_settings_store fuzz_remote_config)
[ -d tests/fuzz/corpus/cosmetic_save_file ] && all_targets+=(fuzz_cosmetic_save_file)
targets=("${@:-${all_targets[@]}}")
build="${BF_FUZZ_BUILD:-build-fuzz}"
jobs="${BF_FUZZ_JOBS:-1}"
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBF_BUILD_FUZZ=ON \
  -DBF_BUILD_TESTS=OFF -DBF_BUILD_BENCH=OFF -DBF_BUILD_E2E=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

run_one() {
  local name="$1" short="${1#fuzz_}"
  local work="$build/corpus/$short" findings="$build/findings/$short" log="$build/logs/$short.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  local status=0
  # Memory and time per input are bounded: a hang or a runaway allocation is a finding too.
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    nice -n 10 "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -malloc_limit_mb=1024 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$work" "tests/fuzz/corpus/$short" > "$log" 2>&1 || status=$?
  local runs
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  if [ "$status" -ne 0 ]; then
    echo "$name: FINDING after $runs runs (exit $status); see $log and $findings/"
    tail -n 30 "$log" >&2
    return 1
  fi
  echo "$name: $runs runs in ${seconds} s, no finding"
}

failed=0
running=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    running=$((running - 1))
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
