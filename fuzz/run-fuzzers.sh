#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   fuzz/run-fuzzers.sh [seconds per target, default 600]
#       runs each target on a working copy of its seed corpus, side by side,
#       one process each; findings land in build-fuzz/findings/<target>/
#       (crash-*, timeout-*, oom-*), the log of each run in
#       build-fuzz/<target>.log
#   fuzz/run-fuzzers.sh --check
#       the quick run of the test command: replays the seeds and
#       makes a fixed number of mutations from a fixed random seed
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
targets=(mechdata_file sheet_session)
declare -A max_len=([mechdata_file]=65536 [sheet_session]=4096)
declare -A check_runs=([mechdata_file]=20000 [sheet_session]=300)

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRK_FUZZ=ON -DRK_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target "${targets[@]/#/fuzz_}"

# Short allocation stacks and a small quarantine: most of a run is
# allocation, and a finding is re-run with the full options anyway.
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=4:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "${1:-}" = "--check" ]; then
  for target in "${targets[@]}"; do
    scratch=$(mktemp -d)
    # New inputs go to the scratch folder, so the seed corpus stays as it is.
    "$build/fuzz/fuzz_$target" "$scratch" "fuzz/corpus/$target" -dict="fuzz/$target.dict" -seed=1 \
      -runs="${check_runs[$target]}" -max_len="${max_len[$target]}" -timeout=30 \
      -artifact_prefix="$scratch/" >"$build/$target-check.log" 2>&1 \
      || { tail -n 40 "$build/$target-check.log"; echo "fuzz check of $target failed; input in $scratch"; exit 1; }
    grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$target-check.log" | sed "s/^/$target: /"
    rm -rf "$scratch"
  done
  exit 0
fi

seconds=${1:-600}
pids=()
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  "$build/fuzz/fuzz_$target" "$work" -dict="fuzz/$target.dict" -max_total_time="$seconds" \
    -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in "${targets[@]}"; do
  echo "== $target"
  grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)|stat::number_of_executed_units|SUMMARY|broken:' "$build/$target.log" || true
done
exit $status
