#!/usr/bin/env bash
# Opening a breach whose description is 1 MB of a hostile text, or that names thousands of data
# classes, in the real window under Xvfb on the default renderer: the longest the window is held
# while the report with it arrives, and while the breach's page opens (to settled and 500 ms more),
# with the time to settled, the length of the text the page shows and the data-class chips it
# built, beside the demo's own breach. Goal: the page opens holding the window at most 100 ms.
# Needs a build with the tests (MARLUNE_BUILD_TESTS=ON).
#
#   scripts/benchmark-breachdescription.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    log=$(mktemp)
    cmake --build "$build" --target marlune_breachdescription_benchmark >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
    rm -f "$log"
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
export MARLUNE_TEST_SUPPORT_DIR="$PWD/tests/support"
program="$build/benchmarks/breach/marlune_breachdescription_benchmark"
python3 - "$program" <<'PY'
import os, subprocess, sys, tempfile

program = sys.argv[1]
fills = [("demo's description", []), ('"&"', ["&"]), ('"x"', ["x"]), ('"<a href=\\""', ['<a href="']),
         ('"leak "', ["leak "]), ("2,000 data classes", ["--data-classes", "2000"]),
         ("20,000 data classes", ["--data-classes", "20000"])]

def measure(fill):
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_CONFIG_HOME=f"{home}/.config", QT_LOGGING_RULES="*.debug=false;*.info=false")
        out = subprocess.run([program] + fill, env=env, capture_output=True, text=True, timeout=900)
        lines = [line for line in out.stdout.splitlines() if line.startswith("result ")]
        if out.returncode != 0 or not lines:
            sys.exit(f"{program} {fill!r} failed:\n{out.stderr[-2000:]}")
        return lines[-1].split()[1:]

print(f"{'The breach':22}{'arrival hold':>14}{'opening hold':>14}{'to settled':>12}{'shown text':>12}{'chips':>8}")
for label, fill in fills:
    arrival, opening, settled, shown, chips = measure(fill)
    print(f"{label:22}{float(arrival):12.1f}ms{float(opening):12.1f}ms{float(settled):10.1f}ms{int(shown):12d}"
          f"{int(chips):8d}")
print("\nThe breach: with a description of 1 MB of that text, or naming that many data classes.")
print("hold: the longest the event loop goes without running a 5 ms timer; goal: opening hold at most 100 ms.")
PY
