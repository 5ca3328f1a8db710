#!/usr/bin/env bash
# The globe's costs, printed: the first use of its six tables beside reading their bytes, one
# painted frame beside a plain fill and copy of an image of the same size, one pointer move over
# the globe beside one frame, and one frame of the tunnel cord.
#
#   scripts/benchmark-globe.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
cmake --build "$build" --target marlune_globe_table_benchmark marlune_globe_paint_benchmark \
    marlune_cord_paint_benchmark marlune_globe_hover_benchmark >/dev/null

echo "== Globe tables: first use"
"$build/benchmarks/globe/marlune_globe_table_benchmark"
echo
echo "== Globe painting"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_globe_paint_benchmark" \
    tests/support/fixtures/login_reply.json
echo
echo "== Globe hover: one pointer move"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_globe_hover_benchmark" \
    tests/support/fixtures/login_reply.json
echo
echo "== Tunnel cord: one frame"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/globe/marlune_cord_paint_benchmark"
