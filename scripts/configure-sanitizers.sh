#!/usr/bin/env bash
# Configures a sanitizer build tree (Ninja, ccache, lld, -O1 with line tables):
#
#   scripts/configure-sanitizers.sh address BUILD   clang 14 with AddressSanitizer,
#       UndefinedBehaviorSanitizer and libFuzzer's coverage: the tests and the fuzzers in one tree,
#       so that the fuzzing stage and the AddressSanitizer suite build each object once
#   scripts/configure-sanitizers.sh thread BUILD    GCC with ThreadSanitizer, the tests
#
# The sanitizers slow every test and the client's own teardown: the time-outs and the quit's grace
# before its hard exit grow by the same factor. The QML is left to Qt's interpreter: compiled ahead
# of time it is Qt's generated code, the largest part of the build and nothing of ours. The fuzzing
# stage replays the fuzz corpora under these same sanitizers before it fuzzes.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-}
build=${2:-}
[ -n "$build" ] || { sed -n '2,12p' "$0"; exit 2; }
case "$kind" in
  address)
    # The fuzzing option adds the sanitizers and the coverage to every object and builds the
    # libFuzzer targets; a test links the coverage hooks' empty defaults from the sanitizer runtime.
    compiler=clang++-14
    flags=
    options=(-DMARLUNE_BUILD_FUZZERS=ON -DMARLUNE_TEST_TIMEOUT_FACTOR=4 -DMARLUNE_QUIT_GRACE_MS=60000) ;;
  thread)
    compiler=g++
    flags="-fsanitize=thread -fno-omit-frame-pointer"
    options=(-DMARLUNE_TEST_TIMEOUT_FACTOR=6 -DMARLUNE_QUIT_GRACE_MS=30000) ;;
  *) sed -n '2,12p' "$0"; exit 2 ;;
esac

mkdir -p "$build"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# With debug information ccache hashes the folder too, unless told not to: then no other clone
# shares an object.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$compiler \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DMARLUNE_BUILD_TESTS=ON -DMARLUNE_BUILD_FUZZ_REPLAYS=OFF \
    -DMARLUNE_COMPILE_QML=OFF "${options[@]}" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags -fuse-ld=lld" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags -fuse-ld=lld" \
    >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
