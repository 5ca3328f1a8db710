#!/usr/bin/env bash
# The server list with catalogues of 65 (the demo's), 1,000 and 10,000 servers, one run each under
# Xvfb, on the default renderer (OpenGL, Mesa's llvmpipe without a GPU) and on the software one: the
# time from the click on the login button to the main page, the memory on the main page and with the
# list open, the time from the click on the server pill to the list's first frame and to the end of
# its push, the frame times while it scrolls 30 px a frame (median, 95th percentile, worst), the time
# from the close button back to the main page, and around the sign-in and the way back what a user
# sees stutter (the longest frame of the page change, the longest the window is held until half a
# second after it), with the ratios of each catalogue over the demo's and the load average. Needs a
# build with the tests (MARLUNE_BUILD_TESTS=ON).
#
#   scripts/benchmark-serverlist.sh [build folder, default build/tests]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    log=$(mktemp)
    cmake --build "$build" --target marlune_serverlist_benchmark >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
    rm -f "$log"
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
export MARLUNE_TEST_SUPPORT_DIR="$PWD/tests/support"
program="$build/benchmarks/serverlist/marlune_serverlist_benchmark"
python3 - "$program" <<'PY'
import os, subprocess, sys, tempfile

program = sys.argv[1]
labels = ["sign-in click to main (ms)", "click to first frame (ms)", "click to pushed (ms)", "memory, main page (MiB)",
          "memory, list open (MiB)", "frames scrolled", "scroll frame, median (ms)", "scroll frame, 95th pct (ms)",
          "scroll frame, worst (ms)", "sign-in, longest frame (ms)", "sign-in, longest hold (ms)",
          "back to main (ms)", "back, longest frame (ms)", "back, longest hold (ms)"]
counts = [65, 1000, 10000]

def measure(count, env_extra):
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_CONFIG_HOME=f"{home}/.config", QT_LOGGING_RULES="*.debug=false;*.info=false", **env_extra)
        out = subprocess.run([program, str(count)], env=env, capture_output=True, text=True, timeout=1800)
        lines = [line for line in out.stdout.splitlines() if line.startswith(f"{count} ")]
        if out.returncode != 0 or not lines:
            sys.exit(f"{program} {count} failed:\n{out.stderr[-2000:]}")
        return [float(value) for value in lines[-1].split()[1:]]

for name, env_extra in [("default (OpenGL)", {}), ("software", {"QT_QUICK_BACKEND": "software"})]:
    load = os.getloadavg()[0]
    figures = [measure(count, env_extra) for count in counts]
    print(f"\nRenderer: {name}, load average {load:.1f} before, {os.getloadavg()[0]:.1f} after")
    print(f"{'Server list':30}" + "".join(f"{count:>10,}" for count in counts) + f"{'1,000/65':>10}{'10,000/65':>10}")
    for row, label in enumerate(labels):
        values = [figure[row] for figure in figures]
        short = values[0]
        ratios = "" if "frames" in label or short <= 0 else "".join(f"{value / short:10.2f}" for value in values[1:])
        print(f"{label:30}" + "".join(f"{value:10.1f}" for value in values) + ratios)
print("\nGoals: first frame within 150 ms of the click, scroll frames under 16 ms on the software renderer, at most"
      " 30 MiB more memory with the list of 10,000 than with 65, the sign-in with 10,000 within 1.5 times that with 65;"
      "\nwhat a user sees stutter, on quiet cores: the 95th percentile scroll frame at most 33 ms and the longest hold"
      " on the way back at most 100 ms.")
PY
