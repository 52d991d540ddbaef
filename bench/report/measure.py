#!/usr/bin/env python3
"""Whole-process times of korvane-calc's report against its plain run in the
same session: what --report, --json and --plot add to a start.

usage: measure.py KORVANE_CALC [RUNS]
Prints the median and the fastest of RUNS runs of each command line and the
difference of the medians against the plain run.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

calc = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
env = dict(os.environ, LC_ALL="C")
folder = tempfile.mkdtemp()
full = ["--btl", "--fsw", "400000", "--dcr", "0.05", "--series", "E24"]
lines = {
    "plain": ["4", "20000"],
    "report": ["--report", *full, "4", "20000"],
    "json": ["--json", *full, "4", "20000"],
    "plot svg": ["--plot", os.path.join(folder, "p.svg"), *full, "4", "20000"],
    "plot png": ["--plot", os.path.join(folder, "p.png"), *full, "4", "20000"],
}
times = {}
for name, args in lines.items():
    count = runs if not name.startswith("plot") else max(runs // 10, 5)
    samples = []
    for _ in range(count):
        start = time.perf_counter()
        subprocess.run([calc, *args], stdout=subprocess.DEVNULL, env=env, check=True)
        samples.append(time.perf_counter() - start)
    times[name] = samples
base = statistics.median(times["plain"])
print(f"{'command':10} {'median ms':>10} {'fastest ms':>11} {'beyond plain ms':>16}")
for name, samples in times.items():
    median = statistics.median(samples)
    print(f"{name:10} {median * 1e3:10.3f} {min(samples) * 1e3:11.3f} "
          f"{(median - base) * 1e3:16.3f}")
