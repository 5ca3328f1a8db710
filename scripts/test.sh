#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${MARLUNE_TEST_BUILD_DIR:-build/tests}
# Paths inside the tree count relative to it, so clones in other folders share the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# With debug information ccache hashes the folder too, unless told not to: then no other clone
# shares an object.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# lld links the many test programs in a fraction of the default linker's time. Line tables are all
# a failing test's backtrace needs: full debug information makes the build a quarter slower.
# CI sets MARLUNE_WARNINGS_AS_ERRORS=ON: a warning then fails the build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLUNE_BUILD_TESTS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DMARLUNE_WARNINGS_AS_ERRORS="${MARLUNE_WARNINGS_AS_ERRORS:-OFF}"
cmake --build "$build" --parallel "${MARLUNE_BUILD_PARALLEL:-$(nproc)}"
# Most tests wait for frames, peers and timers: twice as many at once as there are cores keeps the
# cores busy.
ctest --test-dir "$build" --output-on-failure --parallel "${MARLUNE_TEST_PARALLEL:-$(( 2 * $(nproc) ))}" \
    --timeout 600
