"""What the window benchmarks share: the two bare windows built into the build folder, one process
run in a fresh home with its frames counted, its CPU, memory and wake-ups read from /proc, and the
machine's load. scripts/benchmark-rendering.sh and scripts/benchmark-startup.sh run the programs
beside this file under Xvfb."""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# One line per frame drawn, on either render loop (QT_LOGGING_RULES set by the caller).
FRAME_LINE = re.compile(rb"[Ff]rame rendered")
TICKS = os.sysconf("SC_CLK_TCK")
RENDERERS = [("opengl", "OpenGL (llvmpipe)", {}), ("software", "software", {"QT_QUICK_BACKEND": "software"})]
median = statistics.median


class BareWindows:
    """The yardsticks: the shared bare window (Basic controls, still, or one rotation with
    "--animate") and the project's own (an empty window, or one 24 px square turning)."""

    def __init__(self, build, shared_source):
        here = os.path.dirname(os.path.abspath(__file__))
        own_source = os.path.join(os.path.dirname(here), "barewindow")
        self.shared = build_program(shared_source, os.path.join(build, "bare-window"), "bare-window")
        self.own = build_program(own_source, os.path.join(build, "marlune-barewindow"), "marlune_barewindow")

    def shared_still(self):
        return [self.shared]

    def shared_animated(self):
        return [self.shared, "--animate"]

    def own_still(self):
        return [self.own]

    def own_paced(self):
        return [self.own, "paced"]

    def own_unpaced(self):
        return [self.own, "spin"]


def build_program(source, folder, name):
    """Configures and builds a small CMake project from its own source folder (never copied)."""
    if not os.path.isfile(os.path.join(source, "CMakeLists.txt")):
        sys.exit(f"no bare window at {source}")
    for command in (["cmake", "-S", source, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
                    ["cmake", "--build", folder]):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
    return os.path.join(folder, name)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except FileNotFoundError:
        pass
    return 0.0


def load_average():
    with open("/proc/loadavg") as load:
        return float(load.read().split()[0])


def wakeups(pid):
    """Every time a thread of the process was put back on a CPU after sleeping."""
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
    """One process in a fresh home and runtime folder (no settings, no running instance to find);
    counts the frame lines on its standard error and sees "READY" on its standard output."""

    def __init__(self, argv, env_extra, work):
        home = tempfile.mkdtemp(dir=work)
        runtime = tempfile.mkdtemp(dir=work)
        os.chmod(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_DATA_HOME=f"{home}/.local/share", XDG_CONFIG_HOME=f"{home}/.config", **env_extra)
        self.argv = argv
        self.frames = 0
        self.first_frame = None
        self.ready = threading.Event()
        self.start = time.monotonic()
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        threading.Thread(target=self._read_stderr, daemon=True).start()
        threading.Thread(target=self._read_stdout, daemon=True).start()

    @property
    def pid(self):
        return self.process.pid

    def _read_stderr(self):
        for line in self.process.stderr:
            if FRAME_LINE.search(line):
                self.frames += 1
                if self.first_frame is None:
                    self.first_frame = (time.monotonic() - self.start) * 1000.0

    def _read_stdout(self):
        for line in self.process.stdout:
            if line.strip() == b"READY":
                self.ready.set()

    def wait_first_frame(self, timeout=30.0):
        deadline = time.monotonic() + timeout
        while self.first_frame is None and time.monotonic() < deadline and self.process.poll() is None:
            time.sleep(0.005)
        if self.first_frame is None:
            self.stop()
            sys.exit(f"{' '.join(self.argv)} drew no frame")
        return self.first_frame

    def unmap(self):
        """What a desktop does to a window on another virtual desktop: unmapped, not minimised."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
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


def start_up(argv, env_extra, work, settle=1.0):
    """The time from exec to the first frame (ms) and the resident memory (MiB) once the start-up
    work has settled."""
    run = Run(argv, env_extra, work)
    first = run.wait_first_frame()
    time.sleep(settle)
    rss = rss_mib(run.pid)
    run.stop()
    return {"first": first, "rss": rss}


class Sampler:
    """CPU %, frames and wake-ups a second over a window, and the load average meanwhile."""

    def __init__(self, run):
        self.run = run
        self.load0, self.cpu0 = load_average(), cpu_seconds(run.pid)
        self.frames0, self.wake0, self.time0 = run.frames, wakeups(run.pid), time.monotonic()

    def result(self):
        pid, seconds = self.run.pid, time.monotonic() - self.time0
        return {"cpu": 100.0 * (cpu_seconds(pid) - self.cpu0) / seconds,
                "fps": (self.run.frames - self.frames0) / seconds,
                "wake": (wakeups(pid) - self.wake0) / seconds,
                "load": (self.load0 + load_average()) / 2, "rss": rss_mib(pid)}


def ratio(values, against, floor=0.1):
    """The median of the rounds' ratios of one figure over another measured in the same round."""
    return median(a / max(b, floor) for a, b in zip(values, against))
