#!/usr/bin/env bash
# Drawing cost of the client against a bare 400 x 700 Qt Quick window built here with the same Qt, in
# one table per renderer (OpenGL on Mesa's llvmpipe without a GPU, and the software one): the main
# page at rest disconnected and connected (globe and cord), the intro stories playing, the window
# unmapped as by another virtual desktop (not minimised), the first frame after exec and the
# resident memory signed in on the main page and signed out while the stories play for 60-90 s.
# Every row is measured once in each round, interleaved with the bare window still and with one
# small infinite rotation; the table gives the medians of the rounds, the client's ratio to the
# rotating window of the same round and the load average meanwhile (the machine may be shared). Then
# the globe's own paint (scripts/benchmark-globe.sh). Runs under Xvfb (the xcb platform, as on a
# desktop); the unmapping needs xdotool.
#
#   scripts/benchmark-rendering.sh [build folder with the tests, default build/tests] [rounds, default 5]
#
# MARLUNE_BENCHMARK_ONLY=<regular expression> measures only the client's rows whose label matches
# (the bare window's rows always run; a memory row runs the page it reads) and skips the globe's paint,
# e.g. MARLUNE_BENCHMARK_ONLY="main page" or "RSS|first frame";
# MARLUNE_BENCHMARK_RENDERERS=opengl or software measures one renderer; MARLUNE_BENCHMARK_ALL=1 adds
# the login page, the server list, the breach scanner and the hidden window.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/tests}")
runs=${2:-5}
client="$build/Marlune"
driver="$build/tests/qml/marlune_pagebench"
command -v xdotool >/dev/null || { echo "xdotool is needed to unmap the window (scripts/install-deps.sh)" >&2; exit 1; }

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    cmake --build "$build" --target Marlune marlune_pagebench >/dev/null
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
import os, re, statistics, subprocess, sys, tempfile, threading, time

client, driver, bare, runs, work = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
SETTLE, MEASURE = 6.0, 10.0
# Memory of the playing stories is read between these seconds after they are ready.
STORIES_RSS = (60.0, 90.0)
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

def load_average():
    with open("/proc/loadavg") as load:
        return float(load.read().split()[0])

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

    def unmap(self):
        # What a desktop does to a window on another virtual desktop: unmapped, not minimised.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        if not found:
            self.stop()
            sys.exit("xdotool found no window of the client to unmap")
        for window in found:
            subprocess.run(["xdotool", "windowunmap", window], check=True)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

def first_frame(argv, env_extra):
    run = Run(argv, env_extra)
    deadline = time.monotonic() + 30
    while run.first_frame is None and time.monotonic() < deadline and run.process.poll() is None:
        time.sleep(0.005)
    run.stop()
    if run.first_frame is None:
        sys.exit(f"{argv[0]} drew no frame")
    return run.first_frame

def at_rest(argv, env_extra, scenario):
    """CPU %, frames and wake-ups a second over MEASURE s after SETTLE s, the resident memory, the load."""
    run = Run(argv, env_extra)
    if scenario and not run.ready.wait(90):
        run.stop()
        sys.exit(f"{' '.join(argv)} did not reach its state")
    if scenario == "unmapped":
        time.sleep(1.0)
        run.unmap()
    ready = time.monotonic()
    time.sleep(SETTLE)
    pid = run.process.pid
    load0, cpu0, frames0, wake0 = load_average(), cpu_seconds(pid), run.frames, wakeups(pid)
    time.sleep(MEASURE)
    cpu1, frames1, wake1, load1 = cpu_seconds(pid), run.frames, wakeups(pid), load_average()
    rss = rss_mib(pid)
    if scenario == "stories":
        # The stories' memory once they have played for a minute and more.
        peak = 0.0
        while time.monotonic() - ready < STORIES_RSS[1]:
            if time.monotonic() - ready >= STORIES_RSS[0]:
                peak = max(peak, rss_mib(pid))
            time.sleep(1.0)
        rss = peak
    run.stop()
    return {"cpu": 100.0 * (cpu1 - cpu0) / MEASURE, "fps": (frames1 - frames0) / MEASURE,
            "wake": (wake1 - wake0) / MEASURE, "rss": rss, "load": (load0 + load1) / 2}

only = re.compile(os.environ.get("MARLUNE_BENCHMARK_ONLY", ""))
wanted_renderers = os.environ.get("MARLUNE_BENCHMARK_RENDERERS", "opengl,software").split(",")
renderers = [(name, label, env) for name, label, env in
             [("opengl", "OpenGL (llvmpipe)", {}), ("software", "software", {"QT_QUICK_BACKEND": "software"})]
             if name in wanted_renderers]
# The rows of the table that run a page: label, pagebench scenario.
client_rows = [
    ("main page disconnected, at rest", "main-disconnected"),
    ("main page connected (globe + cord), at rest", "main-connected"),
    ("intro stories playing", "stories"),
    ("window unmapped by another desktop", "unmapped"),
]
# The pages that met their figures earlier, measured too with MARLUNE_BENCHMARK_ALL=1.
if os.environ.get("MARLUNE_BENCHMARK_ALL"):
    client_rows += [
        ("intro stories, window hidden", "stories-hidden"),
        ("login page at rest", "login"),
        ("main page connected, window hidden", "main-hidden"),
        ("server list at rest", "servers"),
        ("breach scanner, found", "breach-found"),
        ("breach scanner, checking", "breach-checking"),
        ("window hidden", "hidden"),
    ]
# The memory rows read the resident memory of a client row's run, which runs when either label matches.
memory_rows = [("RSS signed in, main page with globe (MiB)", "main-connected"),
               ("RSS signed out, stories at %d-%d s (MiB)" % STORIES_RSS, "stories")]
measured = {scenario for title, scenario in memory_rows if only.search(title)}
client_rows = [(label, scenario) for label, scenario in client_rows if only.search(label) or scenario in measured]
median = statistics.median

for name, label, env_extra in renderers:
    samples = {key: [] for key in ["still", "spin", "paced"] + [scenario for _, scenario in client_rows]}
    starts = {"client": [], "bare": [], "load": []}
    # Every round measures every row once, so that a change of the machine's load touches all alike.
    for round_index in range(runs):
        starts["load"].append(load_average())
        starts["bare"].append(first_frame([bare], env_extra))
        starts["client"].append(first_frame([client], env_extra))
        samples["still"].append(at_rest([bare], env_extra, None))
        samples["spin"].append(at_rest([bare, "spin"], env_extra, None))
        samples["paced"].append(at_rest([bare, "paced"], env_extra, None))
        for _, scenario in client_rows:
            argv = [driver, "stories" if scenario == "unmapped" else scenario]
            samples[scenario].append(at_rest(argv, env_extra, scenario))
        print(f"  {label}: round {round_index + 1} of {runs} done", file=sys.stderr, flush=True)

    def ratio(scenario, key, against):
        return median(a[key] / max(b[key], 0.1) for a, b in zip(samples[scenario], samples[against]))

    print(f"\nRenderer: {label}, medians of {runs} interleaved runs")
    head = f"{'figure':52}{'client':>10}{'bare':>9}{'1 anim':>9}{'x anim':>8}{'fps':>7}{'wake/s':>8}{'load':>7}"
    print(head)
    print("-" * len(head))
    # The yardstick: one small animation at a desktop's 60 frames a second.
    spin = median(s["cpu"] for s in samples["paced"])
    still = median(s["cpu"] for s in samples["still"])
    for title, key in (("bare window, still", "still"), ("bare window, one animation", "paced"),
                       ("bare window, animator unpaced", "spin")):
        rows = samples[key]
        print(f"{title + ' (CPU %)':52}{median(r['cpu'] for r in rows):10.1f}{still:9.1f}{spin:9.1f}"
              f"{ratio(key, 'cpu', 'paced'):8.2f}{median(r['fps'] for r in rows):7.1f}"
              f"{median(r['wake'] for r in rows):8.0f}{median(r['load'] for r in rows):7.1f}")
    for title, scenario in client_rows:
        rows = samples[scenario]
        print(f"{title + ' (CPU %)':52}{median(r['cpu'] for r in rows):10.1f}{still:9.1f}{spin:9.1f}"
              f"{ratio(scenario, 'cpu', 'paced'):8.2f}{median(r['fps'] for r in rows):7.1f}"
              f"{median(r['wake'] for r in rows):8.0f}{median(r['load'] for r in rows):7.1f}")
    client_ms, bare_ms = median(starts["client"]), median(starts["bare"])
    frame_ratio = median(c / b for c, b in zip(starts["client"], starts["bare"]))
    print(f"{'first frame after exec (ms)':52}{client_ms:10.0f}{bare_ms:9.0f}{'':9}{'x bare':>8}{frame_ratio:7.2f}"
          f"{'':8}{median(starts['load']):7.1f}")
    bare_rss = median(s["rss"] for s in samples["still"])
    for title, scenario in memory_rows:
        if scenario in samples:
            rows = samples[scenario]
            client_rss = median(r["rss"] for r in rows)
            print(f"{title:52}{client_rss:10.1f}{bare_rss:9.1f}{'':9}{'+ bare':>8}{client_rss - bare_rss:7.1f}"
                  f"{'':8}{median(r['load'] for r in rows):7.1f}")
print("\nclient: the client's figure; bare: the bare window still; 1 anim: the bare window with one small"
      " rotation at 60 frames a second;\nx anim: the client's CPU over the one-animation window's in the same round (median"
      " of the rounds'\nratios); x bare: the same for the first frame; + bare: resident memory over the still"
      " bare window's;\nfps and wake/s: frames drawn and threads woken a second; load: the 1-minute load"
      " average meanwhile.")
PY

# The globe's own paint, the same code on both renderers.
if [ -z "${MARLUNE_BENCHMARK_ONLY:-}" ]; then
    echo
    bash scripts/benchmark-globe.sh "$build"
fi
