#!/usr/bin/env bash
# CPU cost of the traffic chart sliding on screen against a bare 400 x 700 Qt Quick window running
# one small animation, side by side in one run, on the OpenGL (llvmpipe) and the software scene
# graph, under Xvfb; the ratios are the figures that count.
#
#   scripts/benchmark-trafficchart.sh [build folder with tests, default build/tests] [seconds, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
seconds=${2:-10}
bench="$build/benchmarks/trafficchart/marlune_trafficchart_benchmark"

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    cmake --build "$build" --target marlune_trafficchart_benchmark >/dev/null
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds"
fi
export QT_QPA_PLATFORM=xcb

printf '%-22s%14s%14s%9s\n' "CPU ms per second" "bare window" "chart" "ratio"
for renderer in opengl software; do
    if [ "$renderer" = software ]; then export QT_QUICK_BACKEND=software; else unset QT_QUICK_BACKEND; fi
    bare=$("$bench" bare "$seconds" 2>/dev/null)
    chart=$("$bench" chart "$seconds" 2>/dev/null)
    printf '%-22s%14s%14s%9s\n' "$renderer" "$bare" "$chart" "$(python3 -c "print(f'{$chart / $bare:.2f}')")"
done
