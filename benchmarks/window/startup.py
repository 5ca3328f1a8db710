"""Start-up of the client against the two still bare windows, on each renderer: the time from exec
to the first frame and the resident memory a second later, the three started in turn in every round
(so that a change of the machine's load touches all), with the medians, the medians of the rounds'
ratios and differences, the ratio of the medians, and the load average. Run by
scripts/benchmark-startup.sh.

    startup.py client build shared-bare-window-source rounds work-folder
"""

import sys

from windowrun import RENDERERS, BareWindows, load_average, median, ratio, start_up

client, build, shared_source, runs, work = sys.argv[1:6]
runs = int(runs)
bare = BareWindows(build, shared_source)

print(f"Start-up, medians of {runs} rounds under Xvfb, the client and both still bare windows in turn")
widths = [38, 8, 8, 10, 10, 8, 10, 7]
head = "".join(f"{cell:<{w}}" if i == 0 else f"{cell:>{w}}" for i, (cell, w) in enumerate(zip(
    ["", "client", "shared", "x shared", "med/med", "own", "x own", "load"], widths)))
print(head + "\n" + "-" * len(head))
for name, label, env_extra in RENDERERS:
    rounds, loads = [], []
    for _ in range(runs):
        loads.append(load_average())
        rounds.append({"client": start_up([client], env_extra, work),
                       "shared": start_up(bare.shared_still(), env_extra, work),
                       "own": start_up(bare.own_still(), env_extra, work)})

    def of(who, field):
        return [one[who][field] for one in rounds]

    first = [f"{label}, first frame (ms)", f"{median(of('client', 'first')):.0f}",
             f"{median(of('shared', 'first')):.0f}", f"{ratio(of('client', 'first'), of('shared', 'first')):.2f}",
             f"{median(of('client', 'first')) / median(of('shared', 'first')):.2f}",
             f"{median(of('own', 'first')):.0f}", f"{ratio(of('client', 'first'), of('own', 'first')):.2f}",
             f"{median(loads):.1f}"]
    over = {who: median(c - b for c, b in zip(of("client", "rss"), of(who, "rss"))) for who in ("shared", "own")}
    memory = [f"{label}, memory (MiB)", f"{median(of('client', 'rss')):.1f}", f"{median(of('shared', 'rss')):.1f}",
              f"{over['shared']:+.1f}", "", f"{median(of('own', 'rss')):.1f}", f"{over['own']:+.1f}",
              f"{median(loads):.1f}"]
    for cells in (first, memory):
        print("".join(f"{cell:<{w}}" if i == 0 else f"{cell:>{w}}" for i, (cell, w) in enumerate(zip(cells, widths))))
print("\nshared: the shared bare window (Basic controls), own: the project's empty one; x: the client's"
      " first frame over the\nbare window's in the same round (median of the ratios); med/med: the client's"
      " median over the shared\nbare window's median; memory a second after the first frame, + the client's"
      " over the bare window's\nin the same round (median of the differences).")
