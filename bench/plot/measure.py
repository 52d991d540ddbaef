#!/usr/bin/env python3
"""Plot benchmark: a whole `korvane-calc --plot` run against gnuplot drawing
the same curves.

    bench/plot/measure.py [--build-dir DIR] [--runs N] [KORVANE_CALC]

The plot is the report's for 4 ohm at 20 kHz with `--btl --fsw 400000
--dcr 0.05`: every load single-ended and across the bridge, the -3 dB line,
F and fsw marked. To hand gnuplot exactly the same points, the curves are
first taken from korvane-calc itself: a copy of it is run beside a stand-in
helper that saves the text it is given (the helper is found relative to the
program, as installed). That text becomes a gnuplot script with the data
inline, drawn with the same size, panels, titles, tick labels, line labels,
colours and dashes: the `svg` terminal against an SVG plot, `pngcairo`
against a PNG one.

Then, for N rounds (default 40), it runs in turn korvane-calc SVG, gnuplot
SVG, korvane-calc PNG, gnuplot PNG and korvane-plot with no arguments (the
helper's libraries loaded and nothing drawn: the floor under any plot that
Qt Charts draws in a process of its own), each a whole process timed from outside
(spawn to exit), and prints for each the median wall time and CPU time (user
+ system of the process and its children, so korvane-plot's is counted),
the ratios of the medians korvane-calc / gnuplot (the target is at most
1.0), and the median of each round's own ratio, which a slow spell of a
shared machine disturbs less. On a busy machine the CPU figures are the
steadier ones.

Python 3 standard library only; needs gnuplot (scripts/setup.sh installs
gnuplot-nox).
"""

import argparse
import math
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from process_timing import run  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARGS = ["--btl", "--fsw", "400000", "--dcr", "0.05", "4", "20000"]
WIDTH = 960
FIRST_PANEL = 600
FURTHER_PANEL = 400
COLOURS = ["#0072B2", "#D55E00", "#009E73", "#CC79A7", "#E69F00", "#56B4E9", "#000000", "#F0E442"]


def capture_curves(calc, folder, env):
    """The curve text korvane-calc hands its helper for ARGS."""
    bin_dir = os.path.join(folder, "bin")
    helper_dir = os.path.join(folder, "libexec", "korvane")
    os.makedirs(bin_dir)
    os.makedirs(helper_dir)
    shutil.copy(calc, bin_dir)
    helper = os.path.join(helper_dir, "korvane-plot")
    with open(helper, "w") as f:
        f.write("#!/bin/sh\ncat\n")  # the curves back as the "image"
    os.chmod(helper, 0o755)
    text_path = os.path.join(folder, "curves.txt")
    _, status, _ = run([os.path.join(bin_dir, os.path.basename(calc)), "--plot", text_path,
                        *ARGS], env)
    with open(text_path) as f:
        text = f.read()
    if status != 0 or not text.startswith("korvane-plot "):
        sys.exit(f"measure.py: could not take the curves from {calc} (exit status {status})")
    return text


def parse_curves(text):
    plot = {"ticks": [], "levels": [], "marks": [], "panels": []}
    lines = iter(text.splitlines())
    next(lines)
    for line in lines:
        word, _, rest = line.partition(" ")
        if word == "end":
            break
        if word == "title":
            plot["title"] = rest
        elif word == "range":
            plot["range"] = [float(v) for v in rest.split()]
        elif word in ("tick", "level", "mark"):
            at, _, label = rest.partition(" ")
            plot[word + "s"].append((float(at), label))
        elif word == "panel":
            plot["panels"].append({"title": rest, "curves": []})
        elif word == "curve":
            count, style, label = rest.split(" ", 2)
            points = [tuple(float(v) for v in next(lines).split()) for _ in range(int(count))]
            plot["panels"][-1]["curves"].append({"label": label, "style": int(style),
                                                 "points": points})
    return plot


def gain_range(plot):
    """The plot's dB axis, found as korvane-plot finds it."""
    values = [g for panel in plot["panels"] for c in panel["curves"] for _, g in c["points"]
              if math.isfinite(g)]
    low = max(min(values + [0]), -120)
    high = min(max(values + [0]), 40) + 3
    step = 20 if high - low > 100 else 10
    return math.floor(low / step) * step, math.ceil(high / step) * step, step


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def gnuplot_script(plot, terminal, output):
    panels = plot["panels"]
    height = FIRST_PANEL + FURTHER_PANEL * (len(panels) - 1)
    low, high, step = gain_range(plot)
    f_min, f_max = plot["range"]
    out = []
    for p, panel in enumerate(panels):
        for c, curve in enumerate(panel["curves"]):
            out.append(f"$c{p}_{c} << EOD")
            for f, g in curve["points"]:
                out.append(f"{f!r} {g if math.isfinite(g) else high + 10!r}")
            out.append("EOD")
    font = "Liberation Sans,9"
    out += [f"set terminal {terminal} size {WIDTH},{height} font {quoted(font)}",
            f"set output {quoted(output)}",
            "set logscale x", f"set xrange [{f_min!r}:{f_max!r}]",
            f"set yrange [{low}:{high}]", f"set ytics {step}", "set mxtics 10",
            "set grid xtics ytics mxtics lc rgb '#e0e0e0'",
            "set xtics (" + ", ".join(f"{quoted(label)} {at!r}" for at, label in plot["ticks"])
            + ")",
            "set xlabel 'Frequency'", "set ylabel 'Gain (dB)'",
            "set key below horizontal"]
    for i, (dB, label) in enumerate(plot["levels"]):
        out.append(f"set arrow {i + 1} from {f_min!r},{dB!r} to {f_max!r},{dB!r} nohead "
                   "lc rgb '#808080' dt 2")
        out.append(f"set label {i + 1} {quoted(label)} at {f_max!r},{dB!r} right offset 0,0.6 "
                   "tc rgb '#808080'")
    for i, (f, label) in enumerate(plot["marks"]):
        colour = "#404040" if i == 0 else "#990000"
        n = len(plot["levels"]) + i + 1
        out.append(f"set arrow {n} from {f!r},{low} to {f!r},{high} nohead lc rgb '{colour}' dt 3")
        out.append(f"set label {n} {quoted(label)} at {f!r},{high} left offset 0.5,-{1 + i} "
                   f"tc rgb '{colour}'")
    if len(panels) > 1:
        out.append(f"set multiplot layout {len(panels)},1 title {quoted(plot['title'])}")
    for p, panel in enumerate(panels):
        out.append(f"set title {quoted(panel['title'] if len(panels) > 1 else plot['title'])}")
        items = []
        for c, curve in enumerate(panel["curves"]):
            style = curve["style"]
            dash = 1 if style < len(COLOURS) else 2
            items.append(f"$c{p}_{c} using 1:2 with lines lw 2 dt {dash} "
                         f"lc rgb '{COLOURS[style % len(COLOURS)]}' title {quoted(curve['label'])}")
        out.append("plot " + ", ".join(items))
    if len(panels) > 1:
        out.append("unset multiplot")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("korvane_calc", nargs="?", help="the korvane-calc to time")
    parser.add_argument("--build-dir", default=os.path.join(REPOSITORY, "build"))
    parser.add_argument("--runs", type=int, default=40, help="rounds of the four runs")
    args = parser.parse_args()

    calc = os.path.abspath(args.korvane_calc or os.path.join(args.build_dir, "src/cli/korvane-calc"))
    gnuplot = shutil.which("gnuplot")
    if not os.access(calc, os.X_OK):
        sys.exit(f"measure.py: no korvane-calc at {calc} (build it first)")
    if gnuplot is None:
        sys.exit("measure.py: gnuplot is not installed (scripts/setup.sh installs it)")
    gnuplot = os.path.realpath(gnuplot)
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C", "HOME": os.environ.get("HOME", "/")}

    with tempfile.TemporaryDirectory(prefix="korvane-plot-bench-") as tmp:
        plot = parse_curves(capture_curves(calc, os.path.join(tmp, "capture"), env))
        commands = []
        for kind, terminal in (("svg", "svg"), ("png", "pngcairo")):
            ours = os.path.join(tmp, f"korvane.{kind}")
            theirs = os.path.join(tmp, f"gnuplot.{kind}")
            script = os.path.join(tmp, f"plot-{kind}.gp")
            with open(script, "w") as f:
                f.write(gnuplot_script(plot, terminal, theirs))
            commands.append((f"korvane-calc {kind}", [calc, "--plot", ours, *ARGS]))
            commands.append((f"gnuplot {kind}", [gnuplot, script]))
        # The floor under any plot drawn by Qt Charts in a process of its own:
        # the helper started without arguments loads its libraries, as every
        # run does, and stops at the start of main (exit status 2).
        helper = os.path.normpath(os.path.join(os.path.dirname(calc), "..", "libexec", "korvane",
                                               "korvane-plot"))
        floor = [("korvane-plot load", [helper])] if os.access(helper, os.X_OK) else []
        # Both must draw, or the race is not fair.
        for name, argv in commands:
            _, status, _ = run(argv, env)
            if status != 0:
                sys.exit(f"measure.py: {name} failed (exit status {status}): {argv}")
        sizes = {kind: (os.path.getsize(os.path.join(tmp, f"korvane.{kind}")),
                        os.path.getsize(os.path.join(tmp, f"gnuplot.{kind}")))
                 for kind in ("svg", "png")}

        commands += floor
        results = {name: [] for name, _ in commands}
        for _ in range(args.runs):
            for name, argv in commands:
                results[name].append(run(argv, env))

    points = sum(len(c["points"]) for panel in plot["panels"] for c in panel["curves"])
    curves = sum(len(panel["curves"]) for panel in plot["panels"])
    print(f"{calc}\nagainst {gnuplot}, korvane-calc --plot FILE {' '.join(ARGS)}\n"
          f"{curves} curves in {len(plot['panels'])} panels, {points} points; "
          f"{args.runs} alternating rounds, {os.cpu_count()} CPUs\n")
    print(f"{'':18} {'wall ms':>8} {'fastest':>8} {'CPU ms':>8} {'bytes':>9}")
    for name, samples in results.items():
        kind = name.split()[-1]
        size = sizes[kind][0 if name.startswith("korvane") else 1] if kind in sizes else "-"
        print(f"{name:18} {statistics.median(s[0] for s in samples) * 1e3:8.1f} "
              f"{min(s[0] for s in samples) * 1e3:8.1f} "
              f"{statistics.median(s[2] for s in samples) * 1e3:8.1f} {size:>9}")
    print()
    for kind in ("svg", "png"):
        ours = results[f"korvane-calc {kind}"]
        theirs = results[f"gnuplot {kind}"]
        wall = statistics.median(s[0] for s in ours) / statistics.median(s[0] for s in theirs)
        cpu = statistics.median(s[2] for s in ours) / statistics.median(s[2] for s in theirs)
        paired = statistics.median(a[0] / b[0] for a, b in zip(ours, theirs))
        print(f"{kind.upper()}: korvane-calc / gnuplot wall {wall:.2f}, CPU {cpu:.2f}, "
              f"median of the rounds' own wall ratios {paired:.2f} (target <= 1.0)")
    if floor:
        load = statistics.median(s[0] for s in results["korvane-plot load"])
        for kind in ("svg", "png"):
            theirs = statistics.median(s[0] for s in results[f"gnuplot {kind}"])
            print(f"Floor: loading korvane-plot's libraries alone takes {load / theirs:.2f} of "
                  f"gnuplot's whole {kind.upper()} run")


if __name__ == "__main__":
    main()
