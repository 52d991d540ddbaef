#!/usr/bin/env python3
"""Companion benchmark: korvane-calc against an awk one-liner.

    bench/companion/measure.py [--build-dir DIR] [--rows N] [--runs N]
                               [--startup-runs N] [KORVANE_CALC]

Times whole processes from outside, the two programs alternating run by run
so that both see the same machine:

1. batch throughput: `korvane-calc -` and the awk one-liner below over the
   same generated file of N rows (default one million: ordinary values,
   values whose results are grouped, and one row in a thousand that fails);
   rows per second from the median wall time, and the ratio
   korvane-calc / awk (more is better);
2. start-up: one pair, `korvane-calc -- 4 20000` against the one-liner on a
   one-line file; the median wall time of each and the ratio
   korvane-calc / awk (less is better).

The CPU time of each run (user + system, from wait4) is printed beside the
wall time: on a busy machine its ratio is the steadier one.

Also prints the peak resident memory of a batch run over the rows and over
a file with a 10 MB line, to show that memory does not grow with the input. Both programs run with LC_ALL=C and write to /dev/null (the first run
of each is checked for one output line per input line).

The awk program does the two formulas (not exactly as Korvane does):
    awk -F'\\t' '{printf "%.2f\\t%.0f\\n", 1/(8.85e-06*$2*$1),
                 1e12/((6.28*$2)^2*(1/(8.85e-06*$2*$1)))}'

Python 3 standard library only.
"""

import argparse
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from process_timing import run  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

AWK_PROGRAM = ('{printf "%.2f\\t%.0f\\n", 1/(8.85e-06*$2*$1), '
               '1e12/((6.28*$2)^2*(1/(8.85e-06*$2*$1)))}')


def generate_rows(path, rows, seed=20261215):
    """Writes the batch input: about 70 % ordinary amplifier values, 30 %
    small R and F whose results are grouped, 0.1 % failing rows."""
    rng = random.Random(seed)
    failing = ["x\t1", "0\t20000", "1e400\t1", "4\t", "4,7\t20000", "4\t1\t2"]
    with open(path, "w") as out:
        lines = []
        for i in range(rows):
            if i % 1000 == 999:
                lines.append(failing[(i // 1000) % len(failing)])
            elif rng.random() < 0.7:
                lines.append(f"{rng.choice((2, 3.2, 4, 6, 8, 16))}\t{rng.randint(1, 100) * 1000}")
            else:
                lines.append(f"{rng.randint(1, 99) / 10}\t{rng.randint(1, 300)}")
            if len(lines) == 10000:
                out.write("\n".join(lines) + "\n")
                lines = []
        if lines:
            out.write("\n".join(lines) + "\n")


def peak_rss(argv, stdin_path, env):
    """Peak resident memory (KiB) of one run, read from /proc while it runs.
    (wait4's figure would include this script's own memory, which a spawned
    child inherits as its starting high-water mark.)"""
    actions = [(os.POSIX_SPAWN_OPEN, 0, stdin_path, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    peak = 0
    while True:
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]))
        except OSError:
            pass
        done, _, _ = os.wait4(pid, os.WNOHANG)
        if done:
            return peak
        time.sleep(0.002)


def count_lines(path):
    with open(path, "rb") as f:
        return sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))


def alternate(commands, runs):
    """Runs each (name, argv, stdin) in turn, `runs` rounds; returns
    {name: [(wall, status, cpu), ...]}."""
    results = {name: [] for name, _, _, _ in commands}
    for _ in range(runs):
        for name, argv, stdin, env in commands:
            results[name].append(run(argv, env, stdin))
    return results


def paired_ratio(results, numerator, denominator):
    """The median over rounds of one round's wall-time ratio. The two runs of
    a round follow each other, so a slow spell of a shared virtual machine,
    which can last for several runs and shift either median alone, slows
    both sides of a round alike."""
    return statistics.median(a[0] / b[0] for a, b in zip(results[numerator], results[denominator]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("korvane_calc", nargs="?", help="the korvane-calc to time")
    parser.add_argument("--build-dir", default=os.path.join(REPOSITORY, "build"))
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5, help="batch runs of each program")
    parser.add_argument("--startup-runs", type=int, default=300, help="one-pair runs of each")
    parser.add_argument("--only", choices=("batch", "startup"), help="run one of the two parts")
    args = parser.parse_args()

    calc = os.path.abspath(args.korvane_calc or os.path.join(args.build_dir, "src/cli/korvane-calc"))
    awk = shutil.which("awk")
    if not os.access(calc, os.X_OK):
        sys.exit(f"measure.py: no korvane-calc at {calc} (build it first)")
    if awk is None:
        sys.exit("measure.py: awk is not installed")
    awk = os.path.realpath(awk)
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C"}
    calc_batch = [calc, "-"]
    awk_batch = [awk, "-F\t", AWK_PROGRAM]

    with tempfile.TemporaryDirectory(prefix="korvane-bench-") as tmp:
        rows_path = os.path.join(tmp, "rows.tsv")
        one_path = os.path.join(tmp, "one.tsv")
        with open(one_path, "w") as f:
            f.write("4\t20000\n")
        long_path = os.path.join(tmp, "long.tsv")
        if args.only != "startup":
            generate_rows(rows_path, args.rows)
            with open(long_path, "w") as f:
                f.write("0" * 10_000_000 + "4\t20000\n4\t1\n")
            # Both must give one line per input line, or the race is not fair.
            out_path = os.path.join(tmp, "out")
            for name, argv in (("korvane-calc", calc_batch), ("awk", awk_batch)):
                _, status, _ = run(argv, env, rows_path, out_path)
                lines = count_lines(out_path)
                if lines != args.rows:
                    sys.exit(f"measure.py: {name} wrote {lines} lines for {args.rows} rows "
                             f"(exit status {status})")

        print(f"{calc}\nagainst {awk} ({os.path.basename(awk)}), LC_ALL=C, "
              f"{os.cpu_count()} CPUs\n")

        if args.only != "startup":
            measure_batch(args, calc_batch, awk_batch, rows_path, long_path, env)
        if args.only != "batch":
            measure_startup(args, calc, awk_batch, one_path, env)


def measure_batch(args, calc_batch, awk_batch, rows_path, long_path, env):
    batch = alternate([("korvane-calc", calc_batch, rows_path, env),
                       ("awk", awk_batch, rows_path, env)], args.runs)
    print(f"Batch throughput, {args.rows} rows, median of {args.runs} alternating runs:")
    rate = {}
    cpu_rate = {}
    for name, results in batch.items():
        wall = statistics.median(r[0] for r in results)
        cpu = statistics.median(r[2] for r in results)
        rate[name] = args.rows / wall
        cpu_rate[name] = args.rows / cpu
        print(f"  {name:13} {wall * 1000:9.1f} ms  {rate[name] / 1e6:6.3f} M rows/s"
              f"   (CPU {cpu * 1000:7.1f} ms, {cpu_rate[name] / 1e6:6.3f} M rows per CPU second)")
    print(f"  ratio korvane-calc / awk rows per second: "
          f"{rate['korvane-calc'] / rate['awk']:.2f} (target >= 2); "
          f"per CPU second: {cpu_rate['korvane-calc'] / cpu_rate['awk']:.2f}")
    print(f"  median of the rounds' own ratios: {paired_ratio(batch, 'awk', 'korvane-calc'):.2f}")

    print(f"  korvane-calc peak RSS: {peak_rss(calc_batch, rows_path, env) / 1024:.1f} MiB "
          f"over the rows, {peak_rss(calc_batch, long_path, env) / 1024:.1f} MiB over a "
          f"file with a 10 MB line\n")


def measure_startup(args, calc, awk_batch, one_path, env):
    startup = alternate([("korvane-calc", [calc, "--", "4", "20000"], os.devnull, env),
                         ("awk", awk_batch, one_path, env)], args.startup_runs)
    print(f"Start-up, one pair, median of {args.startup_runs} alternating runs:")
    wall = {}
    for name, results in startup.items():
        wall[name] = statistics.median(r[0] for r in results)
        statuses = {r[1] for r in results}
        print(f"  {name:13} {wall[name] * 1000:7.3f} ms  exit status {sorted(statuses)}")
    print(f"  ratio korvane-calc / awk wall time: "
          f"{wall['korvane-calc'] / wall['awk']:.2f} (target <= 1.5)")
    print(f"  median of the rounds' own ratios: "
          f"{paired_ratio(startup, 'korvane-calc', 'awk'):.2f}")


if __name__ == "__main__":
    main()
