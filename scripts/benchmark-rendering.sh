#!/usr/bin/env bash
# Drawing cost of the client against a bare 400 x 700 Qt Quick window built here with the same Qt,
# side by side in one run, on the default renderer (OpenGL, Mesa's llvmpipe without a GPU) and on
# the software one: the first frame and the memory at start, and the CPU, the frames drawn and the
# wake-ups over 10 s for the intro stories playing, the login page at rest, the main page
# disconnected and connected (the globe breathing its cord), the server list, the breach scanner with
# a report and while a check runs, and the window hidden over the stories, the login page and the
# connected main page. The bare window is measured
# still and with one small animation, the yardstick of a page at rest. Runs under Xvfb (the xcb
# platform, as on a desktop).
#
#   scripts/benchmark-rendering.sh [build folder with the tests, default build/tests] [start-up runs, default 3]
#
# MARLUNE_BENCHMARK_ONLY=<regular expression> measures only the client's rows whose label matches
# (the bare window's rows always run), e.g. MARLUNE_BENCHMARK_ONLY="main page".
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
runs=${2:-3}
client="$build/Marlune"
driver="$build/tests/qml/marlune_pagebench"
for program in "$client" "$driver"; do
    [ -x "$program" ] || { echo "no $program: build $build with MARLUNE_BUILD_TESTS=ON first" >&2; exit 1; }
done

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bare window: one QML Window of the client's size; with "spin" a 24 px square turns forever
# under an animator, with "paced" it turns at a desktop's 60 frames a second. Xvfb has no vsync, so
# the animator alone draws as many frames as the CPU allows and its cost is the machine's load.
mkdir -p "$work/bare"
cat > "$work/bare/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.24)
project(barewindow LANGUAGES CXX)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick)
qt_standard_project_setup()
qt_add_executable(barewindow main.cpp)
qt_add_qml_module(barewindow URI bare VERSION 1.0 QML_FILES main.qml)
target_link_libraries(barewindow PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick)
CMAKE
cat > "$work/bare/main.cpp" <<'CPP'
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("spin", app.arguments().contains("spin"));
    engine.rootContext()->setContextProperty("paced", app.arguments().contains("paced"));
    engine.load(QUrl(QStringLiteral("qrc:/bare/main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
CPP
cat > "$work/bare/main.qml" <<'QML'
import QtQuick

Window {
    width: 400
    height: 700
    visible: true

    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        color: "#6B9EFC"
        visible: spin || paced

        Timer {
            interval: 16
            repeat: true
            running: paced
            onTriggered: parent.rotation = (parent.rotation + 3) % 360
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 2000
            loops: Animation.Infinite
            running: spin
        }
    }
}
QML
cmake -S "$work/bare" -B "$work/bare/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/bare/build" >/dev/null

export QT_QPA_PLATFORM=xcb
export MARLUNE_TEST_SUPPORT_DIR="$PWD/tests/support"
# One line per frame drawn, on either render loop.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"

python3 -u - "$client" "$driver" "$work/bare/build/barewindow" "$runs" "$work" <<'PY'
import os, re, selectors, statistics, subprocess, sys, tempfile, threading, time

client, driver, bare, runs, work = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
SETTLE, MEASURE = 6.0, 10.0
frame_line = re.compile(rb"[Ff]rame rendered")
ticks = os.sysconf("SC_CLK_TCK")

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks

def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0

def wakeups(pid):
    # Every time a thread of the process was put back on a CPU after sleeping.
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                for line in status:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total

class Run:
    """One process in a fresh home; counts the frame lines on its standard error."""
    def __init__(self, argv, env_extra):
        home = tempfile.mkdtemp(dir=work)
        runtime = tempfile.mkdtemp(dir=work)
        os.chmod(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_DATA_HOME=f"{home}/.local/share", XDG_CONFIG_HOME=f"{home}/.config", **env_extra)
        self.frames = 0
        self.first_frame = None
        self.ready = threading.Event()
        self.start = time.monotonic()
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        threading.Thread(target=self._read_stderr, daemon=True).start()
        threading.Thread(target=self._read_stdout, daemon=True).start()

    def _read_stderr(self):
        for line in self.process.stderr:
            if frame_line.search(line):
                self.frames += 1
                if self.first_frame is None:
                    self.first_frame = (time.monotonic() - self.start) * 1000.0

    def _read_stdout(self):
        for line in self.process.stdout:
            if line.strip() == b"READY":
                self.ready.set()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

def start_up(argv, env_extra):
    samples = []
    for _ in range(runs):
        run = Run(argv, env_extra)
        deadline = time.monotonic() + 30
        while run.first_frame is None and time.monotonic() < deadline and run.process.poll() is None:
            time.sleep(0.01)
        time.sleep(1.0)
        rss = rss_mib(run.process.pid) if run.process.poll() is None else 0.0
        run.stop()
        if run.first_frame is None:
            sys.exit(f"{argv[0]} drew no frame")
        samples.append((run.first_frame, rss))
    return statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples)

def at_rest(argv, env_extra, wait_ready):
    run = Run(argv, env_extra)
    if wait_ready and not run.ready.wait(60):
        run.stop()
        sys.exit(f"{' '.join(argv)} did not reach its state")
    time.sleep(SETTLE)
    pid = run.process.pid
    cpu0, frames0, wake0 = cpu_seconds(pid), run.frames, wakeups(pid)
    time.sleep(MEASURE)
    cpu1, frames1, wake1 = cpu_seconds(pid), run.frames, wakeups(pid)
    rss = rss_mib(pid)
    run.stop()
    return 100.0 * (cpu1 - cpu0) / MEASURE, frames1 - frames0, wake1 - wake0, rss

only = re.compile(os.environ.get("MARLUNE_BENCHMARK_ONLY", ""))
renderers = [("default (OpenGL)", {}), ("software", {"QT_QUICK_BACKEND": "software"})]
for name, env_extra in renderers:
    bare_ms, bare_mib = start_up([bare], env_extra)
    client_ms, client_mib = start_up([client], env_extra)
    bare_rows = [
        ("bare window, still", at_rest([bare], env_extra, False)),
        ("bare window, one animation", at_rest([bare, "spin"], env_extra, False)),
        ("bare window, one at 60 Hz", at_rest([bare, "paced"], env_extra, False)),
    ]
    client_rows = [
        ("intro stories playing", "stories"),
        ("intro stories, window hidden", "stories-hidden"),
        ("login page at rest", "login"),
        ("main page, disconnected", "main-disconnected"),
        ("main page, connected", "main-connected"),
        ("main page, connected, hidden", "main-hidden"),
        ("server list at rest", "servers"),
        ("breach scanner, found", "breach-found"),
        ("breach scanner, checking", "breach-checking"),
        ("window hidden", "hidden"),
    ]
    rows = bare_rows + [(label, at_rest([driver, scenario], env_extra, True))
                        for label, scenario in client_rows if only.search(label)]
    # The yardstick is the paced animation: what one small animation costs on a 60 Hz desktop.
    yardstick = max(rows[2][1][0], 0.1)
    print(f"\nRenderer: {name}")
    print(f"{'start-up (median of %d)' % runs:34}{'client':>10}{'bare':>10}{'ratio':>8}")
    print(f"{'first frame (ms)':34}{client_ms:10.0f}{bare_ms:10.0f}{client_ms / bare_ms:8.2f}")
    print(f"{'resident memory (MiB)':34}{client_mib:10.1f}{bare_mib:10.1f}{'+%.1f' % (client_mib - bare_mib):>8}")
    print(f"{'over %d s after %d s' % (MEASURE, SETTLE):34}{'CPU %':>8}{'ratio':>8}{'frames':>8}{'wakeups':>9}{'MiB':>8}")
    for label, (cpu, frames, wake, rss) in rows:
        print(f"{label:34}{cpu:8.1f}{cpu / yardstick:8.2f}{frames:8d}{wake:9d}{rss:8.1f}")
    measured = dict(rows)
    shown, hidden = measured.get("main page, connected"), measured.get("main page, connected, hidden")
    if shown and hidden:
        # The signed-in window at a glance: the globe on the main page, connected.
        print(f"{'main page with the globe':34}{'client':>10}{'bare':>10}{'ratio':>8}")
        print(f"{'  first frame at start (ms)':34}{client_ms:10.0f}{bare_ms:10.0f}{client_ms / bare_ms:8.2f}")
        print(f"{'  memory after sign-in (MiB)':34}{shown[3]:10.1f}{bare_mib:10.1f}{'+%.1f' % (shown[3] - bare_mib):>8}")
        print(f"{'  CPU shown, connected (%)':34}{shown[0]:10.1f}{yardstick:10.1f}{shown[0] / yardstick:8.2f}")
        print(f"{'  CPU hidden, connected (%)':34}{hidden[0]:10.1f}{yardstick:10.1f}{hidden[0] / yardstick:8.2f}")
print("\nratio: CPU over the bare window with one animation at 60 Hz; first frame over the bare window's;"
      " memory: client minus bare window.")
PY
