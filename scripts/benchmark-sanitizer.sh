#!/usr/bin/env bash
# The breach description sanitiser over hostile markup (tags that never end, quotes that never
# close, deep nesting, ampersands without an end) of 256 KB, 512 KB and 1 MB: its time beside a bare
# copy of the same text, and the growth with the size. Needs a build with the tests
# (MARLUNE_BUILD_TESTS=ON).
#
#   scripts/benchmark-sanitizer.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" --target marlune_sanitizer_benchmark >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
"$build/benchmarks/breach/marlune_sanitizer_benchmark"
