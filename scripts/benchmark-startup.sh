#!/usr/bin/env bash
# Start-up cost of the client against two still bare 400 x 700 Qt Quick windows built with the same
# Qt into the build folder: the shared yardstick (../shared/benchmarks/bare-window, Basic controls)
# and the project's own (benchmarks/barewindow, empty). The time from exec to the first frame and the
# resident memory a second later, the three started in turn in every round (so that a change of the
# machine's load touches all), on OpenGL (llvmpipe) and on the software renderer, with the medians,
# the medians of the rounds' ratios, the ratio of the medians and the load average. Runs under Xvfb
# (the xcb platform, as on a desktop). The measuring is benchmarks/window/startup.py.
#
#   scripts/benchmark-startup.sh [build folder, default build] [rounds, default 5]
#
# MARLUNE_SHARED_DIR is the shared folder (default: ../shared beside the main work tree).
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
runs=${2:-5}
client="$build/Marlune"
[ -x "$client" ] || { echo "no client at $client: build it first" >&2; exit 1; }
# The main work tree's folder, also from another work tree of the same repository.
main_tree=$(dirname "$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$PWD/.git")")
shared=$(realpath -m "${MARLUNE_SHARED_DIR:-$main_tree/../shared}")
[ -f "$shared/benchmarks/bare-window/CMakeLists.txt" ] || { echo "no shared bare window in $shared (set MARLUNE_SHARED_DIR)" >&2; exit 1; }

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    export MARLUNE_BENCHMARK_DISPLAY=1 MARLUNE_SHARED_DIR="$shared"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=xcb
# One line per frame drawn, on either render loop.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
python3 -u benchmarks/window/startup.py "$client" "$build" "$shared/benchmarks/bare-window" "$runs" "$work"
