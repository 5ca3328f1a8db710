#!/usr/bin/env bash
# The server list's search over a 5,000-server catalogue: the time from one typed character to the
# re-filtered model, beside a bare loop over the same titles, with the ratios. Needs a build with
# the tests (MARLUNE_BUILD_TESTS=ON).
#
#   scripts/benchmark-serverfilter.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" --target marlune_serverfilter_benchmark >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
"$build/benchmarks/serverfilter/marlune_serverfilter_benchmark"
