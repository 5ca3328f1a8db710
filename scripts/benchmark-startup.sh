#!/usr/bin/env bash
# Start-up cost of the client against a bare 400 x 700 Qt Quick window built here with the same Qt:
# the time from start to the first frame and the resident memory once started, the two started in
# turn in every run (so that a change of the machine's load touches both), on OpenGL (llvmpipe) and
# on the software renderer, with the medians, the median of the runs' ratios and the load average.
# Runs under Xvfb (the xcb platform, as on a desktop).
#
#   scripts/benchmark-startup.sh [build folder, default build] [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
runs=${2:-5}
client="$build/Marlune"
[ -x "$client" ] || { echo "no client at $client: build it first" >&2; exit 1; }

if [ -z "${MARLUNE_BENCHMARK_DISPLAY:-}" ]; then
    export MARLUNE_BENCHMARK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bare window: one QML Window of the client's size, nothing else.
mkdir -p "$work/bare"
cat > "$work/bare/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.24)
project(barewindow LANGUAGES CXX)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick)
qt_standard_project_setup()
qt_add_executable(barewindow main.cpp)
qt_add_qml_module(barewindow URI bare VERSION 1.0 QML_FILES main.qml)
target_link_libraries(barewindow PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick)
EOF
cat > "$work/bare/main.cpp" <<'EOF'
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bare/main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
EOF
cat > "$work/bare/main.qml" <<'EOF'
import QtQuick

Window {
    width: 400
    height: 700
    visible: true
}
EOF
cmake -S "$work/bare" -B "$work/bare/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/bare/build" >/dev/null

export QT_QPA_PLATFORM=xcb
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"

python3 - "$client" "$work/bare/build/barewindow" "$runs" "$work" <<'EOF'
import os, re, selectors, statistics, subprocess, sys, tempfile, time

client, bare, runs, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
frame = re.compile(rb"rendered")  # the render loop's line for each frame drawn

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def one_run(program):
    # A fresh home and runtime folder each time: no settings, no running instance to find.
    home = tempfile.mkdtemp(dir=work)
    runtime = tempfile.mkdtemp(dir=work)
    os.chmod(runtime, 0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CONFIG_HOME=f"{home}/.config")
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    selector = selectors.DefaultSelector()
    selector.register(process.stderr, selectors.EVENT_READ)
    first_frame = None
    buffered = b""
    while first_frame is None and time.monotonic() - start < 30:
        if not selector.select(timeout=0.5):
            if process.poll() is not None:
                break
            continue
        chunk = os.read(process.stderr.fileno(), 65536)
        if not chunk:
            break
        buffered += chunk
        if frame.search(buffered):
            first_frame = time.monotonic() - start
    # Memory once the window is up and the start-up work has settled.
    time.sleep(1.0)
    rss = rss_kib(process.pid) if process.poll() is None else 0
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if first_frame is None:
        sys.exit(f"{program} drew no frame")
    return first_frame * 1000.0, rss / 1024.0

def load_average():
    with open("/proc/loadavg") as load:
        return float(load.read().split()[0])

median = statistics.median
print(f"Start-up, median of {runs} runs under Xvfb, client and bare window in turn")
print(f"{'':30}{'client':>10}{'bare':>10}{'ratio':>8}{'load':>7}")
for label, backend in (("OpenGL (llvmpipe)", None), ("software", "software")):
    if backend:
        os.environ["QT_QUICK_BACKEND"] = backend
    else:
        os.environ.pop("QT_QUICK_BACKEND", None)
    pairs, loads = [], []
    for _ in range(runs):
        loads.append(load_average())
        pairs.append((one_run(client), one_run(bare)))
    client_ms, bare_ms = median(c[0] for c, _ in pairs), median(b[0] for _, b in pairs)
    client_mib, bare_mib = median(c[1] for c, _ in pairs), median(b[1] for _, b in pairs)
    print(f"{label + ', first frame (ms)':30}{client_ms:10.0f}{bare_ms:10.0f}"
          f"{median(c[0] / b[0] for c, b in pairs):8.2f}{median(loads):7.1f}")
    print(f"{label + ', memory (MiB)':30}{client_mib:10.1f}{bare_mib:10.1f}{'+%.1f' % (client_mib - bare_mib):>8}"
          f"{median(loads):7.1f}")
EOF
