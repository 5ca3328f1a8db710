#!/usr/bin/env bash
# Builds the fuzzers with clang and libFuzzer (AddressSanitizer, UndefinedBehaviorSanitizer and
# leak checks on, in the AddressSanitizer suite's tree) and runs each for a fixed time, starting
# from its seed corpus. Fails when any fuzzer finds a crash, a hang (an input that runs over 10 s),
# a leak or runs out of memory; the input that did it is kept in <build>/fuzz/artifacts/.
#
#   scripts/fuzz.sh [--seconds N] [--jobs N] [target ...]
#
# Defaults: 60 s per target, as many fuzzers at once as there are cores (each runs on one thread),
# every target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${MARLUNE_FUZZ_SECONDS:-60}
cores=$(nproc)
jobs=$cores
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

bash scripts/install-deps.sh

# The fuzzers share the AddressSanitizer suite's tree: each object is built once for both.
build=${MARLUNE_FUZZ_BUILD_DIR:-build/asan}
bash scripts/configure-sanitizers.sh address "$build"
cmake --build "$build" --target marlune_fuzzers --parallel "${MARLUNE_BUILD_PARALLEL:-$cores}"

if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < "$build/fuzz/targets.txt"
fi

corpora=tests/fuzz/corpus
work="$build/fuzz/work"
mkdir -p "$work" "$build/fuzz/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

run_one() {
  local name=$1
  local dictionary=()
  [ -f "$corpora/$name.dict" ] && dictionary=("-dict=$corpora/$name.dict")
  # New inputs go to a working corpus in the build; the checked-in seeds stay as they are.
  mkdir -p "$work/$name"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz/artifacts/$name-" "${dictionary[@]}" "$work/$name" "$corpora/$name" \
      >"$work/$name.log" 2>&1
}

report() {
  local name=$1 status=$2
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf 'fuzz %-20s ok      %12s executions in %ss\n' "$name" "${runs:-?}" "$seconds"
  else
    printf 'fuzz %-20s FAILED  %12s executions (exit %s); log: %s\n' "$name" "${runs:-?}" "$status" "$work/$name.log"
    grep -E 'ERROR: |SUMMARY: |runtime error|Test unit written' "$work/$name.log" | head -20 || true
  fi
}

failed=0
declare -A running=()
for name in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/$name" ]; then
    echo "fuzz $name: no such target"
    failed=1
    continue
  fi
  while [ ${#running[@]} -ge "$jobs" ]; do
    wait -n -p done_pid && status=0 || status=$?
    report "${running[$done_pid]}" "$status"
    [ "$status" -eq 0 ] || failed=1
    unset "running[$done_pid]"
  done
  run_one "$name" &
  running[$!]=$name
done
while [ ${#running[@]} -gt 0 ]; do
  wait -n -p done_pid && status=0 || status=$?
  report "${running[$done_pid]}" "$status"
  [ "$status" -eq 0 ] || failed=1
  unset "running[$done_pid]"
done

exit $failed
