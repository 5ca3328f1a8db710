"""The client's pages at rest against the two bare windows, on each renderer: CPU, frames and
wake-ups a second, the first frame after exec and the resident memory of every page. Every row is
measured once in each round, interleaved with the bare windows, so that a change of the machine's
load touches all alike; the tables give the medians of the rounds and the medians of the rounds'
ratios. Run by scripts/benchmark-rendering.sh, which says what the environment variables do.

    rendering.py client pagebench build shared-bare-window-source rounds work-folder
"""

import os
import re
import sys
import time

from windowrun import RENDERERS, BareWindows, Run, Sampler, median, ratio, rss_mib, start_up

client, driver, build, shared_source, runs, work = sys.argv[1:7]
runs = int(runs)
SETTLE, MEASURE = 6.0, 8.0
# Memory of the playing stories is read between these seconds after they are ready.
STORIES_RSS = (60.0, 90.0)

# The client's rows, each a state of marlune_pagebench: label, scenario.
client_rows = [
    ("intro stories playing", "stories"),
    ("login page", "login"),
    ("main page disconnected", "main-disconnected"),
    ("main page connected (globe + cord)", "main-connected"),
    ("server list", "servers"),
    ("menu", "menu"),
    ("language page", "language"),
    ("breach scanner, found", "breach-found"),
    ("window unmapped by another desktop", "unmapped"),
]
if os.environ.get("MARLUNE_BENCHMARK_ALL"):
    client_rows += [
        ("intro stories, window hidden", "stories-hidden"),
        ("main page connected, window hidden", "main-hidden"),
        ("breach scanner, checking", "breach-checking"),
        ("window hidden", "hidden"),
    ]
only = re.compile(os.environ.get("MARLUNE_BENCHMARK_ONLY", ""))
client_rows = [(label, scenario) for label, scenario in client_rows if only.search(label)]
wanted = os.environ.get("MARLUNE_BENCHMARK_RENDERERS", "opengl,software").split(",")
bare = BareWindows(build, shared_source)
bare_rows = [
    ("shared bare window, still", "shared-still", bare.shared_still()),
    ("shared bare window, --animate", "shared-animated", bare.shared_animated()),
    ("own bare window, still", "own-still", bare.own_still()),
    ("own bare window, one small square at 60 fps", "own-paced", bare.own_paced()),
]
if os.environ.get("MARLUNE_BENCHMARK_ALL"):
    bare_rows.append(("own bare window, animator unpaced", "own-unpaced", bare.own_unpaced()))


def at_rest(argv, env_extra, scenario):
    run = Run(argv, env_extra, work)
    if scenario and not run.ready.wait(90):
        run.stop()
        sys.exit(f"{' '.join(argv)} did not reach its state")
    if scenario == "unmapped":
        time.sleep(1.0)
        run.unmap()
    ready = time.monotonic()
    time.sleep(SETTLE)
    sampler = Sampler(run)
    time.sleep(MEASURE)
    sample = sampler.result()
    if scenario == "stories":
        # The stories' memory once they have played for a minute and more.
        peak = 0.0
        while time.monotonic() - ready < STORIES_RSS[1]:
            if time.monotonic() - ready >= STORIES_RSS[0]:
                peak = max(peak, rss_mib(run.pid))
            time.sleep(1.0)
        sample["rss"] = peak
    run.stop()
    return sample


def line(cells, widths):
    return "".join(f"{cell:<{width}}" if index == 0 else f"{cell:>{width}}"
                   for index, (cell, width) in enumerate(zip(cells, widths)))


for name, label, env_extra in [renderer for renderer in RENDERERS if renderer[0] in wanted]:
    samples = {key: [] for _, key, _ in bare_rows}
    samples.update({scenario: [] for _, scenario in client_rows})
    starts = {"client": [], "shared": [], "own": []}
    for round_index in range(runs):
        starts["shared"].append(start_up(bare.shared_still(), env_extra, work))
        starts["client"].append(start_up([client], env_extra, work))
        starts["own"].append(start_up(bare.own_still(), env_extra, work))
        for _, key, argv in bare_rows:
            samples[key].append(at_rest(argv, env_extra, None))
        for _, scenario in client_rows:
            argv = [driver, "stories" if scenario == "unmapped" else scenario]
            samples[scenario].append(at_rest(argv, env_extra, scenario))
        print(f"  {label}: round {round_index + 1} of {runs} done", file=sys.stderr, flush=True)

    def figures(key, field):
        return [sample[field] for sample in samples[key]]

    def cpu_ratio(key, against):
        return ratio(figures(key, "cpu"), figures(against, "cpu"))

    print(f"\nRenderer: {label}; medians of {runs} interleaved rounds")
    widths = [46, 8, 10, 8, 7, 8, 7]
    head = line(["at rest", "CPU %", "x shared", "x own", "fps", "wake/s", "load"], widths)
    print(head + "\n" + "-" * len(head))
    rows = [(title, key) for title, key, _ in bare_rows] + client_rows
    for title, key in rows:
        print(line([title, f"{median(figures(key, 'cpu')):.1f}", f"{cpu_ratio(key, 'shared-animated'):.2f}",
                    f"{cpu_ratio(key, 'own-paced'):.2f}", f"{median(figures(key, 'fps')):.1f}",
                    f"{median(figures(key, 'wake')):.0f}", f"{median(figures(key, 'load')):.1f}"], widths))

    def first(who):
        return [start["first"] for start in starts[who]]

    widths = [46, 8, 8, 10, 8, 8, 7]
    head = line(["first frame after exec", "client", "shared", "x shared", "own", "x own", "load"], widths)
    print("\n" + head + "\n" + "-" * len(head))
    loads = [sample["load"] for sample in samples["shared-still"]]
    print(line(["client signed out, stories (ms)", f"{median(first('client')):.0f}", f"{median(first('shared')):.0f}",
                f"{ratio(first('client'), first('shared')):.2f}", f"{median(first('own')):.0f}",
                f"{ratio(first('client'), first('own')):.2f}", f"{median(loads):.1f}"], widths))

    widths = [46, 8, 10, 8, 7]
    head = line(["resident memory (MiB)", "RSS", "+ shared", "+ own", "load"], widths)
    print("\n" + head + "\n" + "-" * len(head))
    for title, key in rows:
        rss = figures(key, "rss")
        over_shared = median(a - b for a, b in zip(rss, figures("shared-still", "rss")))
        over_own = median(a - b for a, b in zip(rss, figures("own-still", "rss")))
        if key == "stories":
            title = "intro stories at %d-%d s (peak)" % STORIES_RSS
        print(line([title, f"{median(rss):.1f}", f"{over_shared:+.1f}", f"{over_own:+.1f}",
                    f"{median(figures(key, 'load')):.1f}"], widths))

print("""
x shared: the row's CPU over the shared bare window's with --animate (its one rotation) in the same
round, the median of the rounds' ratios; x own: the same over the own bare window turning one 24 px
square at 60 frames a second; for the first frame, over each still bare window's. + shared, + own:
resident memory over the still bare window's of the same round (read at the end of the at-rest
window), median of the rounds' differences. fps and wake/s: frames drawn and threads woken a second;
load: the 1-minute load average meanwhile.""")
