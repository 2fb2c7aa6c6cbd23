#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on a working copy of
# its seed corpus, side by side, one process each.
#   fuzz/run-fuzzers.sh [seconds per target, default 600]
# Findings land in build-fuzz/findings/<target>/ (crash-*, timeout-*, oom-*);
# the log of each run is build-fuzz/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRK_FUZZ=ON -DRK_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target fuzz_mechdata_file fuzz_sheet_session

declare -A max_len=([mechdata_file]=65536 [sheet_session]=4096)
pids=()
for target in mechdata_file sheet_session; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  # Short allocation stacks and a small quarantine: most of a run is
  # allocation, and a finding is re-run with the full options anyway.
  ASAN_OPTIONS=detect_leaks=1:malloc_context_size=4:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$target" "$work" -dict="fuzz/$target.dict" -max_total_time="$seconds" \
    -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in mechdata_file sheet_session; do
  echo "== $target"
  grep -E '^#[0-9]+ +(DONE|INITED)|stat::number_of_executed_units|SUMMARY|broken:' "$build/$target.log" || true
done
exit $status
