#!/usr/bin/env bash
# Checks that LeakSanitizer's suppressions (tests/sanitizers/suppressions.txt) hide no leak of the
# project's own. tests/sanitizers/leakcheck.cpp leaks on purpose: from an item QML creates in a Qt
# Quick view, in a slot a remote-object replica calls and on a worker thread. Each of its three
# leaks must be reported with the suppressions in force.
#
#   scripts/check-leak-suppressions.sh [build folder]   (default build/tests)
#
# The program need not be built with the sanitizer: where it is not, GCC's runtime is preloaded,
# which is all that finding leaks takes. The stacks are walked as the AddressSanitizer suite walks
# them (scripts/sanitize.sh address), by the unwind tables through Qt's frames.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/tests}
cmake --build "$build" --target marlune_leakcheck >/dev/null 2>&1 || cmake --build "$build" --target marlune_leakcheck
supp=$(mktemp)
trap 'rm -f "$supp"' EXIT
grep '^leak:' tests/sanitizers/suppressions.txt >"$supp"
program="$build/tests/sanitizers/marlune_leakcheck"
preload=
nm "$program" | grep ' __asan_init$' >/dev/null || preload=$(g++ -print-file-name=libasan.so)
report=$(LD_PRELOAD="$preload" \
    ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=16:verify_asan_link_order=0" LSAN_OPTIONS="suppressions=$supp" \
    QT_QPA_PLATFORM=offscreen "$program" 2>&1 || true)
hidden=0
for function in LeakyItem::leakFromQml ReplicaWatcher::leakFromReplica Worker::leakOnWorkerThread; do
  if ! grep -q " in $function(" <<<"$report"; then
    echo "A leak suppression hides the leak made in $function"
    hidden=1
  fi
done
[ $hidden -eq 0 ] || { printf '%s\n' "$report"; exit 1; }
echo "The leak suppressions hide none of the leak check's leaks"
