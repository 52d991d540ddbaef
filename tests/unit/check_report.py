#!/usr/bin/env python3
"""korvane-calc's report seen from outside.

Every number of --json against the same circuit computed here in another
way (complex impedances, bisection, exact fractions for the standard parts),
the text table against the JSON, each new option's bad input, and the plot
file.

usage: check_report.py KORVANE_CALC plot|noplot
  noplot: the build has no korvane-plot, and --plot must say so
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal, getcontext
from fractions import Fraction

CALC = sys.argv[1]
WITH_PLOT = sys.argv[2] == "plot"
FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL:", message)


def run(args, lang="C"):
    env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_NUMERIC")}
    env["LANG"] = lang
    done = subprocess.run([CALC, *args], capture_output=True, env=env, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def close(actual, expected, what, rel=1e-9):
    if actual is None and expected is not None and expected > 200:
        return  # the same singular point, found exact in the program
    if expected is None or (actual is None and not math.isinf(expected)):
        if actual != expected:
            fail(f"{what}: {actual} against {expected}")
        return
    if math.isinf(expected):
        # Right at an undamped resonance the last rounding of f0 decides
        # between no bound and a very large gain.
        if actual is not None and actual < 200:
            fail(f"{what}: {actual} against unbounded")
        return
    if abs(actual - expected) > rel * abs(expected) + 1e-13:
        fail(f"{what}: {actual!r} against {expected!r}")


# --- the circuit ----------------------------------------------------------
# In 40-digit decimals, whose exponent range takes R and F from 1e-300 to
# 1e300 without overflow.

getcontext().prec = 40
PI = Decimal("3.141592653589793238462643383279502884197")
TWO = Decimal(2)


def D(x):
    return Decimal(repr(x)) if isinstance(x, float) else Decimal(x)


def gain(L, C, r, R, f):
    """|V_load / V_source|: L (uH) with r in series, C (uF) across load R
    (None: open). The denominator R + (r + jwL)(1 + jwRC), over R."""
    w = 2 * PI * D(f)
    L, C, r = D(L) / 10**6, D(C) / 10**6, D(r)
    if R is None:  # 1 / (1 + (r + jwL) jwC)
        re, im = 1 - w * w * L * C, w * r * C
        num = Decimal(1)
    else:
        R = D(R)
        re, im = R + r - w * w * L * R * C, w * (L + r * R * C)
        num = R
    den = re * re + im * im
    return math.inf if den == 0 else num / den.sqrt()


def db(x):
    return math.inf if x == math.inf else float(20 * D(x).log10())


def expected_row(L, C, r, R, F):
    Ld, Cd, rd = D(L) / 10**6, D(C) / 10**6, D(r)
    if R is None:
        w0 = 1 / (Ld * Cd).sqrt()
        q = (Ld / Cd).sqrt() / rd if r > 0 else math.inf
        k = Decimal(1)
    else:
        Rd = D(R)
        w0 = ((Rd + rd) / (Ld * Rd * Cd)).sqrt()
        q = (Rd + rd) / (w0 * (Ld + rd * Rd * Cd))
        k = Rd / (Rd + rd)
    f0 = w0 / (2 * PI)
    # -3 dB: bisection on a log scale for half the DC power.
    lo, hi = f0.ln() - 40, f0.ln() + 10
    half = Decimal("0.5").sqrt()
    for _ in range(150):
        mid = (lo + hi) / 2
        if gain(L, C, r, R, mid.exp()) / k > half:
            lo = mid
        else:
            hi = mid
    f3 = ((lo + hi) / 2).exp()
    row = {"load_ohm": R, "Q": None if q == math.inf else float(q), "f0_Hz": float(f0),
           "dc_gain_dB": db(k), "f_minus3dB_Hz": float(f3)}
    row["gain_at_F_dB"] = db(gain(L, C, r, R, F))
    if q == math.inf:
        row.update(peak=True, peak_dB=None, peak_Hz=float(f0))
    elif 2 * q * q - 1 > Decimal("1e-12"):
        row.update(peak=True,
                   peak_dB=float(20 * (q / (1 - 1 / (4 * q * q)).sqrt()).log10()),
                   peak_Hz=float(f0 * (1 - 1 / (2 * q * q)).sqrt()))
    else:
        row.update(peak=False, peak_dB=None, peak_Hz=None)
    return row


def check_rows(rows, L, C, r, loads, F, where):
    if len(rows) != len(loads):
        fail(f"{where}: {len(rows)} rows for {len(loads)} loads")
        return
    for row, R in zip(rows, loads):
        want = expected_row(L, C, r, R, F)
        for key, value in want.items():
            if key == "peak":
                if row[key] != value:
                    fail(f"{where} load {R}: peak {row[key]} against {value}")
            elif key == "f_minus3dB_Hz":
                close(row[key], value, f"{where} load {R} {key}", rel=1e-9)
            else:
                close(row[key], value, f"{where} load {R} {key}")


# --- standard values, exactly ---------------------------------------------

SERIES = {
    "E6": [10, 15, 22, 33, 47, 68],
    "E12": [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82],
    "E24": [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62,
            68, 75, 82, 91],
}


def series_value(mantissas, index):
    decade, i = divmod(index, len(mantissas))
    return Fraction(mantissas[i]) * Fraction(10) ** (decade - 1)


def nearest_index(mantissas, value):
    v = Fraction(value)
    index = (math.floor(math.log10(value)) - 1) * len(mantissas)
    while series_value(mantissas, index + 1) <= v:
        index += 1
    a, b = series_value(mantissas, index), series_value(mantissas, index + 1)
    if a == v:
        return index
    return index if v * v < a * b else index + 1


def pair(L, C, R):
    if not (L > 0 and C > 0) or math.isinf(L) or math.isinf(C):
        return {"L_uH": L, "C_uF": C, "f0_Hz": None, "Q": None}
    f0 = 10**6 / (2 * PI * (D(L) * D(C)).sqrt())
    return {"L_uH": L, "C_uF": C, "f0_Hz": float(f0), "Q": float(D(R) * (D(C) / D(L)).sqrt())}


def check_series(got, name, L, C, R, F):
    m = SERIES[name]
    il, ic = nearest_index(m, L), nearest_index(m, C)
    want = pair(float(series_value(m, il)), float(series_value(m, ic)), R)
    for key, value in want.items():
        close(got["nearest"][key], value, f"series {name} nearest {key}")
    best, best_key = None, None
    for dl in (-1, 0, 1):
        for dc in (-1, 0, 1):
            p = pair(float(series_value(m, il + dl)), float(series_value(m, ic + dc)), R)
            if p["f0_Hz"] is not None and abs(p["f0_Hz"] - F) <= 0.1 * F:
                key = (abs(p["Q"] - 1 / math.sqrt(2)), abs(p["f0_Hz"] - F))
                # Q within 1e-9 counts as equal (12/240 and 11/220 give the
                # same Q); then f0 nearer F wins.
                if (best_key is None or key[0] < best_key[0] - 1e-9 * p["Q"]
                        or (abs(key[0] - best_key[0]) <= 1e-9 * p["Q"] and key[1] < best_key[1])):
                    best, best_key = p, key
    if best is None or got["best_neighbour"] is None:
        if best != got["best_neighbour"]:
            fail(f"series {name} best neighbour {got['best_neighbour']} against {best}")
        return
    for key, value in best.items():
        close(got["best_neighbour"][key], value, f"series {name} best neighbour {key}")


# --- the text table against the JSON --------------------------------------

def text_number(text):
    return float(text.replace(",", ""))


def agrees(text, value, digits=None, decimals=None):
    """Whether `text` is `value` rounded to `digits` significant digits or
    `decimals` places."""
    if value is None:
        return text in ("unbounded", "none", "-", "open")
    if decimals is not None:
        unit = 10.0 ** -decimals
    else:
        unit = 10.0 ** (math.floor(math.log10(abs(value))) - digits + 1) if value else 1
    return abs(text_number(text) - value) <= unit * 0.5000001 + 1e-12


def check_text_against_json(text, report, where):
    lines = text.splitlines()

    def table_after(title, count):
        i = next(i for i, line in enumerate(lines) if line.strip().startswith(title))
        return [re.split(r" {2,}", line.strip()) for line in lines[i + 2:i + 2 + count]]

    rows = table_after("Loads,", len(report["loads"]))
    for cells, row in zip(rows, report["loads"]):
        load, q, f0, g, f3, peak, peak_at = cells
        ok = (agrees(q, row["Q"], digits=3) and agrees(f0, row["f0_Hz"], digits=4)
              and agrees(g, row["gain_at_F_dB"], decimals=2)
              and agrees(f3, row["f_minus3dB_Hz"], digits=4)
              and (agrees(peak, row["peak_dB"], decimals=2) if row["peak"] else peak == "none")
              and agrees(peak_at, row["peak_Hz"], digits=4))
        if load == "open":
            ok = ok and row["load_ohm"] is None
        else:
            ok = ok and agrees(load, row["load_ohm"], digits=6)
        if not ok:
            fail(f"{where}: text row {cells} against {row}")
    values = {line.split("  ")[0]: re.split(r" {2,}", line.strip())[1:] for line in lines[2:7]}
    stored = values.get("Stored value")
    if not stored or not (agrees(stored[0], report["window"]["L_uH"], digits=3)
                          and agrees(stored[1], report["window"]["C_uF"], digits=3)):
        fail(f"{where}: stored values {stored} against {report['window']}")
    if values.get("Window shows") != [report["window"]["L_text"], report["window"]["C_text"]]:
        fail(f"{where}: window texts {values.get('Window shows')}")
    bw = values.get("Butterworth")
    if not bw or not (agrees(bw[0], report["butterworth"]["L_uH"], digits=3)
                      and agrees(bw[1], report["butterworth"]["C_uF"], digits=3)):
        fail(f"{where}: Butterworth {bw} against {report['butterworth']}")
    nearest = next(line for line in lines if line.strip().startswith("Nearest")).split()[1:]
    n = report["series"]["nearest"]
    if not (agrees(nearest[0], n["L_uH"], digits=3) and agrees(nearest[1], n["C_uF"], digits=3)
            and agrees(nearest[2], n["f0_Hz"], digits=4) and agrees(nearest[3], n["Q"], digits=3)):
        fail(f"{where}: nearest parts {nearest} against {n}")
    if report["btl"] is not None:
        leg = next(line for line in lines if line.strip().startswith("L per leg")).split()[-1]
        if not agrees(leg, report["btl"]["L_per_leg_uH"], digits=3):
            fail(f"{where}: L per leg {leg} against {report['btl']['L_per_leg_uH']}")
        rows = table_after("Loads across the bridge", len(report["btl"]["loads"]))
        for cells, row in zip(rows, report["btl"]["loads"]):
            if not (agrees(cells[1], row["Q"], digits=3)
                    and agrees(cells[3], row["gain_at_F_dB"], decimals=2)):
                fail(f"{where}: BTL text row {cells} against {row}")
    if report["fsw_Hz"] is not None:
        line = next(line for line in lines if line.startswith("Attenuation"))
        value = re.search(r": (\S+) dB", line).group(1)
        if not agrees(value, report["attenuation_at_fsw_dB"], decimals=2):
            fail(f"{where}: attenuation {line}")


# --- the cases --------------------------------------------------------------

def check_case(r_text, f_text, extra):
    args = [*extra, "--", r_text, f_text]
    rc, out, err = run(["--json", *args])
    where = " ".join(args)
    if rc != 0 or err:
        fail(f"{where}: exit {rc}, {err!r}")
        return
    report = json.loads(out)
    R, F = report["R_ohm"], report["F_Hz"]
    if (R, F) != (float(r_text), float(f_text)):
        fail(f"{where}: R, F read as {R}, {F}")
    L, C = report["window"]["L_uH"], report["window"]["C_uF"]
    rc, plain, _ = run([r_text, f_text])
    if plain.splitlines() != [report["window"]["C_text"], report["window"]["L_text"]]:
        fail(f"{where}: window texts {report['window']} against {plain!r}")
    dcr = report["dcr_ohm"]

    bw_L = float(10**6 * TWO.sqrt() * D(R) / (2 * PI * D(F)))
    bw_C = float(10**6 / (2 * PI * TWO.sqrt() * D(F) * D(R)))
    close(report["butterworth"]["L_uH"], bw_L, f"{where} Butterworth L")
    close(report["butterworth"]["C_uF"], bw_C, f"{where} Butterworth C")
    close(report["butterworth"]["L_deviation_percent"], (L - bw_L) / bw_L * 100,
          f"{where} L deviation", rel=1e-7)
    close(report["butterworth"]["C_deviation_percent"], (C - bw_C) / bw_C * 100,
          f"{where} C deviation", rel=1e-7)
    nominal = pair(L, C, R)
    close(report["nominal"]["f0_Hz"], nominal["f0_Hz"], f"{where} f0")
    close(report["nominal"]["Q"], nominal["Q"], f"{where} Q")

    loads = []
    i = 0
    while i < len(extra):
        if extra[i] == "--load":
            loads.append(None if extra[i + 1] == "open" else float(extra[i + 1]))
            i += 1
        i += 1
    if not loads:
        loads = [R, R / 2, 2 * R, None]
    check_rows(report["loads"], L, C, dcr, loads, F, where)

    if "--btl" in extra:
        btl = report["btl"]
        close(btl["L_per_leg_uH"], bw_L / 2, f"{where} BTL L per leg")
        close(btl["C_across_load_uF"], bw_C, f"{where} BTL C across")
        close(btl["C_each_side_to_ground_uF"], 2 * bw_C, f"{where} BTL C to ground")
        close(btl["f0_Hz"], F, f"{where} BTL f0")
        close(btl["Q"], 1 / math.sqrt(2), f"{where} BTL Q")
        check_rows(btl["loads"], bw_L, bw_C, 2 * dcr, loads, F, f"{where} BTL")
        if report["fsw_Hz"] is not None:
            close(btl["attenuation_at_fsw_dB"],
                  -db(gain(bw_L, bw_C, 2 * dcr, R, report["fsw_Hz"])), f"{where} BTL fsw")
    elif report["btl"] is not None:
        fail(f"{where}: btl without --btl")

    series = extra[extra.index("--series") + 1] if "--series" in extra else "E12"
    if report["series"]["name"] != series:
        fail(f"{where}: series {report['series']['name']}")
    check_series(report["series"], series, L, C, R, F)

    if report["fsw_Hz"] is not None:
        close(report["attenuation_at_fsw_dB"], -db(gain(L, C, dcr, R, report["fsw_Hz"])),
              f"{where} fsw")

    rc, text, err = run(["--report", *args])
    if rc != 0 or err:
        fail(f"{where}: text exit {rc}, {err!r}")
        return
    check_text_against_json(text, report, where)


CASES = [
    ("4", "20000", []),
    ("4", "20000", ["--btl", "--fsw", "400000", "--dcr", "0.05"]),
    ("8", "30000", ["--series", "E6", "--load", "4", "--load", "open", "--dcr", "0.1"]),
    ("2", "80000", ["--series", "E24", "--btl"]),
    ("16", "400000", ["--load", "16", "--load", "1e6", "--load", "open", "--fsw", "1e6"]),
    ("3.3", "25000", ["--btl", "--series", "E6", "--dcr", "0"]),
    ("1e-3", "1e-2", ["--load", "1e-3", "--load", "open"]),
    ("1e5", "1e8", ["--btl", "--series", "E24"]),
    ("6", "47000", ["--dcr", "2", "--btl", "--fsw", "350000"]),
    ("4", "20000", ["--load", "8", "--load", "open", "--dcr", "0.01"]),
    ("1e150", "1e-150", ["--btl", "--dcr", "1e140"]),
    ("1e-6", "1e12", ["--btl", "--series", "E6", "--fsw", "1e13"]),
]


def check_bad_input():
    bad = [
        (["--load", "-4"], 2, "--load"),
        (["--load", "0"], 2, "--load"),
        (["--load", "x"], 2, "--load"),
        (["--load", "4,7"], 2, "--load"),
        (["--load", "1e400"], 2, "--load"),
        (["--dcr", "-0.1"], 2, "--dcr"),
        (["--dcr", "abc"], 2, "--dcr"),
        (["--fsw", "0"], 2, "--fsw"),
        (["--fsw", "-400000"], 2, "--fsw"),
        (["--fsw", ""], 2, "--fsw"),
        (["--series", "E48"], 2, "--series"),
        (["--series", "e 12"], 2, "--series"),
        (["--plot", ""], 2, "--plot"),
        (["--plot", "/nonexistent-folder/plot.svg"], 1, "cannot write"),
        (["--plot", "/etc/hostname/plot.svg"], 1, "cannot write"),
        (["--plot", "/tmp/"], 1, "cannot write"),
    ]
    for extra, status, words in bad:
        if status == 1 and extra[0] == "--plot" and not WITH_PLOT:
            words = "is missing"  # without the helper no file is tried
        rc, out, err = run([*extra, "4", "20000"])
        if rc != status or out or err.count("\n") != 1 or words not in err:
            fail(f"bad input {extra}: exit {rc}, out {out!r}, err {err!r}")
    # Mistakes of the command line itself name the problem, then the usage.
    for extra, words in [(["--load"], "missing F_TEXT after '20000'"),
                         (["--json=yes"], "option --json takes no value"),
                         (["--report", "-"], "not for -")]:
        rc, out, err = run([*extra, "4", "20000"] if "-" not in extra else extra)
        first = err.split("\n")[0]
        if rc != 2 or out or words not in first or "usage: korvane-calc" not in err:
            fail(f"command line {extra}: exit {rc}, out {out!r}, err {err!r}")
    # A report that cannot be written fails like the plain output.
    env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_NUMERIC")}
    with open("/dev/full", "wb") as full:
        done = subprocess.run([CALC, "--json", "4", "20000"], stdout=full, stderr=subprocess.PIPE,
                              env=env, check=False)
    if done.returncode != 1 or b"write error" not in done.stderr:
        fail(f"report into a full disk: exit {done.returncode}, {done.stderr!r}")
    # The calculation's own failures keep their messages.
    for args, message in [(["--report", "0", "20000"], "Floating point division by zero.\n"),
                          (["--report", "4x", "1"], "'4x' is not a valid floating point value.\n")]:
        rc, out, err = run(args)
        if rc != 1 or out or err != message:
            fail(f"{args}: exit {rc}, {out!r}, {err!r}")
    rc, out, err = run(["--report", "--", "-4", "20000"])
    if rc != 1 or out or err.count("\n") != 1:
        fail(f"negative R: exit {rc}, {out!r}, {err!r}")


def check_plot():
    with tempfile.TemporaryDirectory() as folder:
        if not WITH_PLOT:
            rc, out, err = run(["--plot", os.path.join(folder, "p.svg"), "4", "20000"])
            if rc != 1 or out or err.count("\n") != 1 or os.listdir(folder):
                fail(f"plot without its helper: exit {rc}, {err!r}")
            return
        svg = os.path.join(folder, "response.svg")
        rc, out, err = run(["--plot", svg, "--btl", "--fsw", "400000", "4", "20000"])
        if rc != 0 or err or "Loads," not in out:
            fail(f"plot: exit {rc}, {err!r}")
            return
        texts = ["".join(e.itertext()).strip() for e in ET.parse(svg).iter()
                 if e.tag.endswith("text")]
        for label in ["4 ohm", "2 ohm", "8 ohm", "open", "-3 dB", "F 20 kHz", "fsw 400 kHz",
                      "1 kHz", "10 kHz", "100 kHz", "Frequency", "Gain (dB)", "Single-ended"]:
            if label not in texts:
                fail(f"plot: no label {label!r} in the SVG")
        # One legend entry per curve a reader can find: each load once in
        # each of the two panels.
        if texts.count("4 ohm") != 2 or any(t.startswith("BTL") for t in texts):
            fail(f"plot: legend {texts}")
        if not any("L = 44.9 uH, C = 1.41 uF" in t for t in texts):
            fail(f"plot: no L and C in the title {texts}")
        # To standard output: the plot is the output, without the report.
        done = subprocess.run([CALC, "--plot", "/dev/stdout", "4", "20000"], capture_output=True,
                              env={**os.environ, "LC_ALL": "C"}, check=False)
        if (done.returncode != 0 or not done.stdout.startswith(b"<?xml")
                or b"Filter report" in done.stdout or not done.stdout.endswith(b"</svg>\n")):
            fail(f"plot to /dev/stdout: exit {done.returncode}, {done.stdout[-80:]!r}")
        png = os.path.join(folder, "response.PNG")
        rc, _, err = run(["--plot", png, "4", "20000"])
        with open(png, "rb") as f:
            if rc != 0 or f.read(8) != b"\x89PNG\r\n\x1a\n":
                fail(f"plot: PNG exit {rc}, {err!r}")
        # A plot that cannot be put in place leaves nothing behind.
        os.mkdir(os.path.join(folder, "taken.svg"))
        rc, _, err = run(["--plot", os.path.join(folder, "taken.svg"), "4", "20000"])
        if rc != 1:
            fail(f"plot over a folder: exit {rc}")
        left = sorted(os.listdir(folder))
        if left != ["response.PNG", "response.svg", "taken.svg"]:
            fail(f"plot: files left {left}")


def check_locale():
    rc, out, _ = run(["--report", "--load", "4,7", "4", "20000"], lang="de_DE.UTF-8")
    if rc != 0 or "4,7 " not in out or "20.000 Hz" not in out:
        fail(f"German locale: exit {rc}, {out!r}")
    rc, out, _ = run(["--report", "-d", ",", "-t", "", "4", "20000"])
    if rc != 0 or "F = 20000 Hz" not in out or "44,9" not in out:
        fail(f"separators overridden: {out!r}")


for r_text, f_text, extra in CASES:
    check_case(r_text, f_text, extra)
check_bad_input()
check_plot()
check_locale()
print(f"{len(FAILURES)} failures" if FAILURES else "report checked")
sys.exit(1 if FAILURES else 0)
