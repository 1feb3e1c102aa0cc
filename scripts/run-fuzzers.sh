#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build-fuzz/ and runs
# each for a while from its committed corpus, at most four at once.
#   scripts/run-fuzzers.sh [seconds per harness, default 300] [harness...]
# New inputs go to build-fuzz/corpus/<harness>; a crash or a broken promise
# leaves its input in build-fuzz/findings/<harness>/ and the log says which.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_FUZZ=ON >/dev/null
cmake --build "$build" --target orvo_fuzzers -j8

if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  harnesses=()
  for f in "$root"/fuzz/fuzz_*.cpp; do
    h="$(basename "$f" .cpp)"
    harnesses+=("${h#fuzz_}")
  done
fi

run_one() {
  local h="$1"
  mkdir -p "$build/corpus/$h" "$build/findings/$h"
  # World.dat alone is 88 KiB: the inputs may be a little longer.
  local rc=0
  "$build/fuzz/fuzz_$h" -max_total_time="$seconds" -max_len=100000 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$h/" -print_final_stats=1 \
    "$build/corpus/$h" "$root/fuzz/corpus/$h" >"$build/fuzz_$h.log" 2>&1 || rc=$?
  local runs
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$h.log" | grep -o '[0-9]*$' || echo '?')"
  echo "$h: rc=$rc executions=$runs"
  return "$rc"
}

status=0
pids=()
for h in "${harnesses[@]}"; do
  run_one "$h" &
  pids+=($!)
  if [ ${#pids[@]} -ge 4 ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
