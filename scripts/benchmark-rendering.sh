#!/usr/bin/env bash
# Drawing cost and memory of the client's pages against two bare 400 x 700 Qt Quick windows built with
# the same Qt into the build folder, in tables per renderer (OpenGL on Mesa's llvmpipe without a GPU,
# and the software one): the shared yardstick (../shared/benchmarks/bare-window, Basic controls, one
# rotation with --animate) and the project's own (benchmarks/barewindow, one 24 px square). Every page
# at rest signed out and signed in (the stories, the login page, the main page disconnected and
# connected, the server list, the menu, the language page, the breach scanner), the window unmapped
# as by another virtual desktop (not minimised), the first frame after exec and each page's resident
# memory (the stories' at 60-90 s). Every row is measured once in each round, interleaved with the
# bare windows; the tables give the medians of the rounds, the ratios to each bare window of the same
# round and the load average meanwhile (the machine may be shared). Then the globe's own paint
# (scripts/benchmark-globe.sh). Runs under Xvfb (the xcb platform, as on a desktop); the unmapping
# needs xdotool. The measuring is benchmarks/window/rendering.py.
#
#   scripts/benchmark-rendering.sh [build folder with the tests, default build/tests] [rounds, default 5]
#
# MARLUNE_SHARED_DIR is the shared folder (default: ../shared beside the main work tree);
# MARLUNE_BENCHMARK_ONLY=<regular expression> measures only the client's rows whose label matches
# (the bare windows always run) and skips the globe's paint, e.g. MARLUNE_BENCHMARK_ONLY="menu|language";
# MARLUNE_BENCHMARK_RENDERERS=opengl or software measures one renderer; MARLUNE_BENCHMARK_ALL=1 adds
# the hidden windows, the breach scanner checking and the own bare window's unpaced animator.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
runs=${2:-5}
client="$build/Marlune"
driver="$build/benchmarks/window/marlune_pagebench"
# The main work tree's folder, also from another work tree of the same repository.
main_tree=$(dirname "$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$PWD/.git")")
shared=$(realpath -m "${MARLUNE_SHARED_DIR:-$main_tree/../shared}")
[ -f "$shared/benchmarks/bare-window/CMakeLists.txt" ] || { echo "no shared bare window in $shared (set MARLUNE_SHARED_DIR)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is needed to unmap the window (scripts/install-deps.sh)" >&2; exit 1; }

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    cmake --build "$build" --target Marlune marlune_pagebench >/dev/null
    export MARLUNE_BENCHMARK_DISPLAY=1 MARLUNE_SHARED_DIR="$shared"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=xcb
export MARLUNE_TEST_SUPPORT_DIR="$PWD/tests/support"
# One line per frame drawn, on either render loop.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
python3 -u benchmarks/window/rendering.py "$client" "$driver" "$build" "$shared/benchmarks/bare-window" "$runs" "$work"

# The globe's own paint, the same code on both renderers.
if [ -z "${MARLUNE_BENCHMARK_ONLY:-}" ]; then
    echo
    bash scripts/benchmark-globe.sh "$build"
fi
