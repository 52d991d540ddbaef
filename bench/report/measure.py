#!/usr/bin/env python3
"""Whole-process times of korvane-calc's report against its plain run in the
same session: what --report, --json and --plot add to a start.

usage: measure.py KORVANE_CALC [RUNS]
Prints, for RUNS runs of each command line, the median wall time, the
fastest, and the median CPU time (user + system, korvane-plot included),
and the differences of the medians against the plain run. On a busy machine
the CPU times are the steadier figures.
"""

import os
import resource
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
    cpu = []
    for _ in range(count):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run([calc, *args], stdout=subprocess.DEVNULL, env=env, check=True)
        samples.append(time.perf_counter() - start)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
    times[name] = (samples, cpu)
base = statistics.median(times["plain"][0])
base_cpu = statistics.median(times["plain"][1])
print(f"{'command':10} {'wall ms':>9} {'fastest':>9} {'cpu ms':>8} {'wall beyond plain':>18} "
      f"{'cpu beyond plain':>17}")
for name, (samples, cpu) in times.items():
    median = statistics.median(samples)
    median_cpu = statistics.median(cpu)
    print(f"{name:10} {median * 1e3:9.2f} {min(samples) * 1e3:9.2f} {median_cpu * 1e3:8.2f} "
          f"{(median - base) * 1e3:18.2f} {(median_cpu - base_cpu) * 1e3:17.2f}")
