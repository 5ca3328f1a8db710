#!/usr/bin/env bash
# "All breaches" with a report of 10,000 breaches beside the same list with the demo's 2, in one
# run under Xvfb, on the default renderer (OpenGL, Mesa's llvmpipe without a GPU) and on the
# software one: the time from the click to the list's first frame and to the end of its push, the
# frame times while it scrolls 30 px a frame (median, 95th percentile, worst), and the time from the
# back button to the scanner page's first frame and to the end of the page change, the longest frame
# of that change and the longest the window is held until the report that page then asks for shows,
# with the ratios long over short and the load average. Needs a build with the tests
# (MARLUNE_BUILD_TESTS=ON).
#
#   scripts/benchmark-breachlist.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    log=$(mktemp)
    cmake --build "$build" --target marlune_breachlist_benchmark >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
    rm -f "$log"
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
export MARLUNE_TEST_SUPPORT_DIR="$PWD/tests/support"
program="$build/benchmarks/breach/marlune_breachlist_benchmark"
python3 - "$program" <<'PY'
import os, subprocess, sys, tempfile

program = sys.argv[1]
labels = ["click to first frame (ms)", "click to pushed (ms)", "frames scrolled", "scroll frame, median (ms)",
          "scroll frame, 95th pct (ms)", "scroll frame, worst (ms)", "back to first frame (ms)",
          "back to settled (ms)", "back, longest frame (ms)", "back, longest hold (ms)"]

def measure(count, env_extra):
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_CONFIG_HOME=f"{home}/.config", QT_LOGGING_RULES="*.debug=false;*.info=false", **env_extra)
        out = subprocess.run([program, str(count)], env=env, capture_output=True, text=True, timeout=900)
        lines = [line for line in out.stdout.splitlines() if line.startswith(f"{count} ")]
        if out.returncode != 0 or not lines:
            sys.exit(f"{program} {count} failed:\n{out.stderr[-2000:]}")
        return [float(value) for value in lines[-1].split()[1:]]

for name, env_extra in [("default (OpenGL)", {}), ("software", {"QT_QUICK_BACKEND": "software"})]:
    load = os.getloadavg()[0]
    short, long = measure(2, env_extra), measure(10000, env_extra)
    print(f"\nRenderer: {name}, load average {load:.1f} before, {os.getloadavg()[0]:.1f} after")
    print(f"{'All breaches':30}{'10,000':>10}{'2':>10}{'ratio':>8}")
    for label, a, b in zip(labels, long, short):
        ratio = f"{a / b:8.2f}" if b > 0 and "frames scrolled" not in label else ""
        print(f"{label:30}{a:10.1f}{b:10.1f}{ratio}")
print("\nratio: the list of 10,000 breaches over the list of the demo's 2; goals: first frame within 100 ms"
      " of the click, scroll frames under 16 ms on the software renderer; what a user sees stutter, on quiet"
      " cores:\nthe 95th percentile scroll frame at most 33 ms and the longest hold on the way back at most 100 ms.")
PY
