#!/usr/bin/env bash
# Builds the project with sanitizers and runs tests under them; any report fails the run.
#
#   scripts/sanitize.sh address   AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
#                                 (clang), over the whole suite (build/asan, the tree the fuzzers
#                                 are built in too); the window tests draw with the software
#                                 renderer, the configure checks and the fuzz corpora's replays are
#                                 left to their own stages
#   scripts/sanitize.sh thread    ThreadSanitizer (GCC) over the connection, controller,
#                                 end-to-end, quit-signal and display-loss tests (build/tsan)
#
# Known reports inside Qt or the system's libraries are listed, each with its reason, in
# tests/sanitizers/suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-}
case "$kind" in
  address)
    build=${MARLUNE_ASAN_BUILD_DIR:-build/asan}
    tests='.*'
    handler_tests= ;;
  thread)
    build=${MARLUNE_TSAN_BUILD_DIR:-build/tsan}
    # The tests that run the connection worker's thread, the controllers that talk to it and the
    # end-to-end road, and the whole client leaving on a signal or a lost display.
    tests='^(tst_localsocketcontroller|tst_wireguardprotocol|tst_vpnprotocol|tst_vpnconnection|tst_apiclient_signin|tst_apiclient_ipinfo|tst_subscriptioninfo|tst_connectioncontroller_states|tst_connectioncontroller_attempts|tst_corecontroller|tst_connectionroad|tst_leaving)$'
    # The quit signals' and the display guard's handlers, each in a small process of its own.
    handler_tests='^(tst_quitsignals|tst_displayloss)$' ;;
  *) sed -n '2,14p' "$0"; exit 2 ;;
esac

bash scripts/install-deps.sh

# One suppressions file, split into the form each sanitizer reads.
suppressions=tests/sanitizers/suppressions.txt
mkdir -p "$build"
python3 - "$suppressions" "$build" <<'PY'
import sys
source, build = sys.argv[1], sys.argv[2]
tsan_kinds = {"race", "race_top", "mutex", "deadlock", "signal", "thread", "called_from_lib"}
files = {"lsan": [], "tsan": [], "ubsan": []}
reason = False
for number, line in enumerate(open(source), 1):
    line = line.strip()
    if not line:
        reason = False
        continue
    if line.startswith("#"):
        reason = reason or line.startswith("# reason:")
        continue
    kind = line.split(":", 1)[0]
    if not reason:
        sys.exit(f"{source}:{number}: suppression without a '# reason:' line above it")
    if kind == "leak":
        files["lsan"].append(line)
    elif kind in tsan_kinds:
        files["tsan"].append(line)
    else:
        files["ubsan"].append(line)
for name, entries in files.items():
    with open(f"{build}/{name}.supp", "w") as out:
        out.write("\n".join(entries) + "\n")
PY

bash scripts/configure-sanitizers.sh "$kind" "$build"

parallel=${MARLUNE_BUILD_PARALLEL:-$(nproc)}
if [ "$tests" = '.*' ]; then
  cmake --build "$build" --parallel "$parallel"
else
  # Only what the chosen tests run: their executables and the peers' stand-ins.
  mapfile -t targets < <(ctest --test-dir "$build" -N -R "$tests${handler_tests:+|$handler_tests}" \
      | sed -n 's/^ *Test *#[0-9]*: *//p')
  cmake --build "$build" --parallel "$parallel" --target "${targets[@]}" Marlune-service marlune_localsocketserver
fi

supp=$(cd "$build" && pwd)
# Debian's Qt has no frame pointers: the fast unwinder would stop at the first Qt frame, leaving the
# leak suppressions nothing narrower than a module to match. Sixteen frames reach the Qt function
# that made each allocation.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:strict_string_checks=0:fast_unwind_on_malloc=0:malloc_context_size=16"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1"
# Qt is not built with ThreadSanitizer: what its own code reads and writes is left out (its locks
# are futexes the sanitizer cannot see), and a QProcess child may start a thread before its exec.
# Calls that a signal handler must not make are reported (report_signal_unsafe stays on).
export TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:die_after_fork=0"
# As in the normal suite, most tests wait more than they run: twice as many at once as cores.
parallel_tests=${MARLUNE_TEST_PARALLEL:-$(( 2 * $(nproc) ))}
if [ "$kind" = address ]; then
  # The configure checks run no code of ours, and the twins that draw with the software renderer
  # are left out: here every window test draws with it. On OpenGL a window test would add only
  # llvmpipe, which is not instrumented, and its render threads would starve a small machine.
  status=0
  ctest --test-dir "$build" --output-on-failure --parallel "$parallel_tests" -LE 'xvfb|cmake' \
      -E '_software$' || status=1
  # The pages and controllers they draw are leak-checked by the offscreen tests above; without the
  # leak check they need no slow walk through Qt's frames at each allocation, which halves their
  # time. Every address and undefined-behaviour check stays on.
  ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0:fast_unwind_on_malloc=1" QT_QUICK_BACKEND=software \
      ctest --test-dir "$build" --output-on-failure --parallel "$parallel_tests" -L xvfb \
      -E '_software$' || status=1
  bash scripts/check-leak-suppressions.sh "$build" || status=1
  exit $status
fi
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$parallel_tests" -R "$tests" || status=1
# With the modules that are not instrumented left out, GCC 12's runtime reports no signal-unsafe
# call at all, even one in the program's own handler: the handlers' own tests run with nothing left
# out, which their small processes allow.
TSAN_OPTIONS=${TSAN_OPTIONS/ignore_noninstrumented_modules=1/ignore_noninstrumented_modules=0} \
    ctest --test-dir "$build" --output-on-failure --parallel "$parallel_tests" -R "$handler_tests" || status=1
exit $status
