#!/usr/bin/env python3
"""korvane-calc's report seen from outside.

Every number of --json against the same circuit computed here in another
way (complex impedances, bisection, exact fractions for the standard parts),
the text table against the JSON, each new option's bad input, and the plot
file.

usage: check_report.py KORVANE_CALC plot|noplot
  noplot: the build has no korvane-plot, and --plot must say so
"""

import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import companion_check  # noqa: E402
from companion_check import FAILURES, fail  # noqa: E402
from decimal_circuit import PI, Cx, D  # noqa: E402

CALC = sys.argv[1]
WITH_PLOT = sys.argv[2] == "plot"


def run(args, lang="C"):
    return companion_check.run(CALC, args, lang)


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


# --- what the JSON writes ----------------------------------------------------
# A number, or one word for each kind of missing number: "unbounded" and
# "-unbounded" for infinities, "n/a" for what cannot be computed, "open" for
# an open load, null for what does not exist.

WORDS = {"unbounded": math.inf, "-unbounded": -math.inf, "n/a": math.nan}


def value(v, where="value"):
    """The JSON value as a float (inf, nan), or None for null."""
    if v is None or isinstance(v, (int, float)) and not isinstance(v, bool):
        return v
    if isinstance(v, str) and v in WORDS:
        return WORDS[v]
    fail(f"{where}: {v!r} is neither a number nor one of the words")
    return math.nan


def close(actual, expected, what, rel=1e-9, absolute=1e-13):
    """`actual` as the JSON has it against `expected` (float, inf, nan or
    None)."""
    got = value(actual, what)
    if expected is None or got is None:
        if got is not expected:
            fail(f"{what}: {actual!r} against {expected!r}")
        return
    if math.isnan(expected) or math.isinf(expected):
        if not (math.isnan(expected) and isinstance(got, float) and math.isnan(got)
                or got == expected):
            fail(f"{what}: {actual!r} against {expected!r}")
        return
    if isinstance(got, float) and not math.isfinite(got) \
            or abs(got - expected) > rel * abs(expected) + absolute:
        fail(f"{what}: {actual!r} against {expected!r}")


# --- the circuit ----------------------------------------------------------
# In 40-digit decimals, whose exponent range takes R and F from 1e-300 to
# 1e300 without overflow.

TWO = Decimal(2)
PEAK_THRESHOLD_DB = 0.01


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
    if not (L > 0 and C > 0):  # no filter: nothing computable but the DC gain
        nan = math.nan
        return {"load_ohm": "open" if R is None else R, "Q": nan, "f0_Hz": nan,
                "gain_at_F_dB": nan, "f_minus3dB_Hz": nan, "peak": "n/a", "peak_dB": nan,
                "peak_Hz": nan}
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
    row = {"load_ohm": "open" if R is None else R, "Q": float(q) if q != math.inf else q,
           "f0_Hz": float(f0), "dc_gain_dB": db(k), "f_minus3dB_Hz": float(f3)}
    row["gain_at_F_dB"] = db(gain(L, C, r, R, F))
    if q == math.inf:
        row.update(peak=True, peak_dB=math.inf, peak_Hz=float(f0))
    elif 2 * q * q - 1 > Decimal("1e-12"):
        height = float(20 * (q / (1 - 1 / (4 * q * q)).sqrt()).log10())
        row.update(peak=height >= PEAK_THRESHOLD_DB, peak_dB=height,
                   peak_Hz=float(f0 * (1 - 1 / (2 * q * q)).sqrt()))
    else:
        row.update(peak=False, peak_dB=None, peak_Hz=None)
    return row


def check_row(row, want, where):
    for key, expected in want.items():
        if key in ("peak", "load_ohm"):
            if row[key] != expected:
                fail(f"{where}: {key} {row[key]!r} against {expected!r}")
        elif key == "peak_Hz":
            close(row[key], expected, f"{where} {key}", rel=1e-7)
        elif key == "peak_dB":
            close(row[key], expected, f"{where} {key}", rel=1e-9, absolute=1e-12)
        else:
            close(row[key], expected, f"{where} {key}")


def check_rows(rows, L, C, r, loads, F, where):
    if len(rows) != len(loads):
        fail(f"{where}: {len(rows)} rows for {len(loads)} loads")
        return
    for row, R in zip(rows, loads):
        check_row(row, expected_row(L, C, r, R, F), f"{where} load {R}")


# --- the bridge as one circuit ------------------------------------------------
# Two sources, each driving its leg's inductor (with its DCR) into an output
# node; a capacitor from each node to ground, one across the two nodes, and
# the load across them. The two node voltages come from the nodal equations,
# solved with complex numbers in 40-digit decimals: no mode is assumed, so
# the differential and common-mode figures are both checked against the
# circuit itself.


def bridge_response(leg, across, ground, r, R, f, va, vb):
    """The node voltages (a, b) for source voltages va, vb at f. leg in uH,
    capacitors in uF (None: not fitted), R None for an open load."""
    w = 2 * PI * D(f)
    y_leg = Cx(Decimal(1)) / Cx(D(r), w * D(leg) / 10**6)
    y_ground = Cx(Decimal(0), w * D(ground) / 10**6 if ground else Decimal(0))
    y_across = Cx(Decimal(1) / D(R) if R is not None else Decimal(0),
                  w * D(across) / 10**6 if across else Decimal(0))
    # The nodal equations [[s + x, -x], [-x, s + x]] (a, b) = (ia, ib), with
    # s what ties each node to its source and to ground and x what ties the
    # two nodes; solved in forms that keep their digits where x outgrows s
    # by far.
    s = y_leg + y_ground
    x = y_across
    ia, ib = y_leg * Cx(D(va)), y_leg * Cx(D(vb))
    det = s * (s + x + x)
    both = x * (ia + ib)
    return (ia * s + both) / det, (ib * s + both) / det


def differential(parts, r, R, f):
    a, b = bridge_response(*parts, r, R, f, Decimal("0.5"), Decimal("-0.5"))
    return a - b


def common(parts, r, R, f):
    a, b = bridge_response(*parts, r, R, f, 1, 1)
    return Cx((a.re + b.re) / 2, (a.im + b.im) / 2)


def natural_frequency(h, guess):
    """Where the response crosses -90 degrees (its real part changes sign):
    f0 of a second-order low-pass, whatever its damping."""
    lo, hi = D(guess).ln() - 200, D(guess).ln() + 200
    for _ in range(110):
        mid = (lo + hi) / 2
        if h(mid.exp()).re > 0:
            lo = mid
        else:
            hi = mid
    return ((lo + hi) / 2).exp()


def response_row(h, R, F, r_zero):
    """A load row of the response h(f) -> Cx, from the circuit alone: f0 at
    -90 degrees, Q the gain there over the DC gain, -3 dB by bisection, the
    peak by golden-section search below f0."""
    f0 = natural_frequency(h, F)
    k = h(f0 * Decimal("1e-20")).abs2().sqrt()
    undamped = r_zero and R is None
    q = math.inf if undamped else h(f0).abs2().sqrt() / k
    lo, hi = f0.ln() - 40, f0.ln() + 10
    half = Decimal("0.5")
    for _ in range(110):
        mid = (lo + hi) / 2
        if h(mid.exp()).abs2() / (k * k) > half:
            lo = mid
        else:
            hi = mid
    row = {"load_ohm": "open" if R is None else R, "Q": float(q) if q != math.inf else q,
           "f0_Hz": float(f0), "f_minus3dB_Hz": float(((lo + hi) / 2).exp()),
           "gain_at_F_dB": db(h(F).abs2().sqrt())}
    if undamped:
        row.update(peak=True, peak_dB=math.inf, peak_Hz=float(f0))
        return row
    # The gain rises to its peak below f0 or falls from DC on.
    g = (Decimal(5).sqrt() - 1) / 2
    a, b = f0.ln() - 30, f0.ln()
    for _ in range(130):
        c, d = b - g * (b - a), a + g * (b - a)
        if h(c.exp()).abs2() > h(d.exp()).abs2():
            b = d
        else:
            a = c
    top = ((a + b) / 2).exp()
    excess = h(top).abs2() / (k * k) - 1
    if excess > Decimal("1e-24"):
        height = float(10 * (1 + excess).log10())
        row.update(peak=height >= PEAK_THRESHOLD_DB, peak_dB=height, peak_Hz=float(top))
    else:
        row.update(peak=False, peak_dB=None, peak_Hz=None)
    return row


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


def pair(L, C, R, effective=lambda l, c: (l, c)):
    """A pair of parts with the f0 and Q of the filter they make
    (`effective` turns a bridge's parts into its differential L and C)."""
    if not (L > 0 and C > 0):
        return {"L_uH": L, "C_uF": C, "f0_Hz": math.nan, "Q": math.nan}
    l, c = effective(D(L), D(C))
    f0 = 10**6 / (2 * PI * (l * c).sqrt())
    return {"L_uH": L, "C_uF": C, "f0_Hz": float(f0), "Q": float(D(R) * (c / l).sqrt())}


def check_series(got, name, L, C, R, F, where, effective=lambda l, c: (l, c)):
    m = SERIES[name]
    near = [float(series_value(m, nearest_index(m, x))) if x > 0 else math.nan for x in (L, C)]
    want = pair(*near, R, effective)
    for key, expected in want.items():
        close(got["nearest"][key], expected, f"{where} series {name} nearest {key}")
    best, best_key = None, None
    if L > 0 and C > 0:
        il, ic = nearest_index(m, L), nearest_index(m, C)
        for dl in (-1, 0, 1):
            for dc in (-1, 0, 1):
                p = pair(float(series_value(m, il + dl)), float(series_value(m, ic + dc)), R,
                         effective)
                if abs(p["f0_Hz"] - F) <= 0.1 * F:
                    key = (abs(p["Q"] - 1 / math.sqrt(2)), abs(p["f0_Hz"] - F))
                    # Q within 1e-9 counts as equal (12/240 and 11/220 give
                    # the same Q); then f0 nearer F wins.
                    if (best_key is None or key[0] < best_key[0] - 1e-9 * p["Q"]
                            or (abs(key[0] - best_key[0]) <= 1e-9 * p["Q"]
                                and key[1] < best_key[1])):
                        best, best_key = p, key
    if best is None or got["best_neighbour"] is None:
        if best != got["best_neighbour"]:
            fail(f"{where} series {name} best neighbour {got['best_neighbour']} against {best}")
        return
    for key, expected in best.items():
        close(got["best_neighbour"][key], expected, f"{where} series {name} best neighbour {key}")


# --- the text table against the JSON --------------------------------------

def text_number(text):
    return float(text.replace(",", ""))


def agrees(text, number, digits=None, decimals=None):
    """Whether `text` is the JSON's `number` rounded to `digits` significant
    digits or `decimals` places, or the word for a missing number."""
    number = value(number)
    if number is None:
        return text in ("none", "-")
    if math.isnan(number):
        return text == "n/a"
    if math.isinf(number):
        return text == ("unbounded" if number > 0 else "-unbounded")
    if decimals is not None:
        unit = 10.0 ** -decimals
    else:
        unit = 10.0 ** (math.floor(math.log10(abs(number))) - digits + 1) if number else 1
    try:
        return abs(text_number(text) - number) <= unit * 0.5000001 + 1e-12
    except ValueError:
        return False


LAYOUT_NAMES = {"across": "Split, C across", "to_ground": "Split, C to ground",
                "in_hand": "In hand"}


def check_load_text(cells, row):
    if len(cells) != 7:
        return False
    load, q, f0, g, f3, peak, peak_at = cells
    if row["peak"] is True:
        peak_ok = agrees(peak, row["peak_dB"], decimals=2) and agrees(peak_at, row["peak_Hz"],
                                                                       digits=4)
    elif row["peak"] == "n/a":
        peak_ok = peak == "n/a" and peak_at == "n/a"
    elif row["peak_dB"] is not None:  # below the threshold: no bump shown
        peak_ok = peak == "flat" and peak_at == "-"
    else:
        peak_ok = peak == "none" and peak_at == "-"
    load_ok = (load == "open") if row["load_ohm"] == "open" else agrees(load, row["load_ohm"],
                                                                         digits=6)
    return (peak_ok and load_ok and agrees(q, row["Q"], digits=3)
            and agrees(f0, row["f0_Hz"], digits=4) and agrees(g, row["gain_at_F_dB"], decimals=2)
            and agrees(f3, row["f_minus3dB_Hz"], digits=4))


def check_text_against_json(text, report, where):
    lines = text.splitlines()

    def index_of(start, after=0):
        return next(i for i, line in enumerate(lines) if i >= after
                    and line.strip().startswith(start))

    def table_after(title, count):
        i = index_of(title)
        return [re.split(r" {2,}", line.strip()) for line in lines[i + 2:i + 2 + count]]

    def rows_named(header, names):
        """The rows after the line holding `header` whose first cell is one
        of `names`, up to the first row that is not."""
        i = next(i for i, line in enumerate(lines) if re.search(header, line)) + 1
        rows = {}
        while i < len(lines):
            cells = re.split(r" {2,}", lines[i].strip())
            if cells[0] not in names:
                break
            rows[cells[0]] = cells[1:]
            i += 1
        return rows

    for cells, row in zip(table_after("Loads", len(report["loads"])), report["loads"]):
        if not check_load_text(cells, row):
            fail(f"{where}: text row {cells} against {row}")
    values = {line.split("  ")[0]: re.split(r" {2,}", line.strip())[1:] for line in lines[2:9]}
    for name, L, C in [("Stored value", report["window"]["L_uH"], report["window"]["C_uF"]),
                       ("Butterworth", report["butterworth"]["L_uH"],
                        report["butterworth"]["C_uF"])] + (
            [("In hand", report["parts_in_hand"]["L_uH"], report["parts_in_hand"]["C_uF"])]
            if report["parts_in_hand"] else []):
        cells = values.get(name)
        if not cells or not (agrees(cells[0], L, digits=3) and agrees(cells[1], C, digits=3)):
            fail(f"{where}: {name} {cells} against {L}, {C}")
    if ("In hand" in values) != (report["parts_in_hand"] is not None):
        fail(f"{where}: parts in hand in the text {values.get('In hand')}")
    if values.get("Window shows") != [report["window"]["L_text"], report["window"]["C_text"]]:
        fail(f"{where}: window texts {values.get('Window shows')}")

    standard = rows_named(r"L \(uH\) +C \(uF\) +f0 \(Hz\)", {
        "Nearest", "Best neighbour", "BTL, C across, nearest", "BTL, C across, best neighbour",
        "BTL, C to ground, nearest", "BTL, C to ground, best neighbour"})
    choices = [("", report["series"])]
    if report["btl"] is not None:
        choices += [("BTL, C across, ", report["btl"]["layouts"][0]["standard"]),
                    ("BTL, C to ground, ", report["btl"]["layouts"][1]["standard"])]
    for prefix, choice in choices:
        for name, key in [("nearest", "nearest"), ("best neighbour", "best_neighbour")]:
            label = prefix + name if prefix else name.capitalize()
            cells, pair_ = standard.get(label), choice[key]
            if pair_ is None:
                if cells is not None:
                    fail(f"{where}: {label} {cells} without a pair")
                continue
            if not cells or not (agrees(cells[0], pair_["L_uH"], digits=3)
                                 and agrees(cells[1], pair_["C_uF"], digits=3)
                                 and agrees(cells[2], pair_["f0_Hz"], digits=4)
                                 and agrees(cells[3], pair_["Q"], digits=3)):
                fail(f"{where}: {label} {cells} against {pair_}")

    if report["btl"] is not None:
        layouts = report["btl"]["layouts"]
        names = {LAYOUT_NAMES[layout["layout"]]: layout for layout in layouts}
        parts = rows_named(r"L per leg \(uH\)", set(names) | {"Butterworth"})
        for name, layout in names.items():
            cells = parts.get(name)
            fitted = [layout["L_per_leg_uH"], layout["C_across_load_uF"],
                      layout["C_each_side_to_ground_uF"], layout["differential"]["f0_Hz"],
                      layout["differential"]["Q"]]
            if not cells or not all(agrees(c, v, digits=d)
                                    for c, v, d in zip(cells, fitted, (3, 3, 3, 4, 3))):
                fail(f"{where}: bridge parts {name} {cells} against {fitted}")
        common = rows_named(r"f_cm \(Hz\)", set(names))
        for name, layout in names.items():
            mode = layout["common_mode"]
            cells = common.get(name)
            if not cells or not (agrees(cells[0], mode["f0_Hz"], digits=4)
                                 and agrees(cells[1], mode["Q"], digits=3)):
                fail(f"{where}: common mode {name} {cells} against {mode}")
            note = f"  {name}: f_cm lands on f0"
            said = [line for line in lines if line.startswith(note)]
            if mode["at_differential_f0"] != bool(said):
                fail(f"{where}: the note that f_cm lands on f0 for {name}")
            elif said and isinstance(mode["f0_Hz"], str):
                if not said[0].endswith(" Hz)."):
                    fail(f"{where}: {said[0]!r} places an f_cm of {mode['f0_Hz']}")
            elif said:
                # Where f_cm lies against F, the pass band's top: within
                # 10 % of it, above it or inside the band.
                ratio = mode["f0_Hz"] / report["F_Hz"]
                place = ("above the pass band." if ratio > 1.1 else
                         "inside the pass band." if ratio < 0.9 else "the top of the pass band.")
                times = said[0].split("), ", 1)[-1].split(" times F, ")
                if len(times) != 2 or not agrees(times[0], ratio, digits=3) or times[1] != place:
                    fail(f"{where}: {said[0]!r} for f_cm / F = {ratio}")
        count = len(layouts[0]["differential"]["loads"])
        tables = [("Loads across the bridge, either split", layouts[0])]
        if len(layouts) == 3:
            tables.append(("Loads across the bridge in hand", layouts[2]))
        for title, layout in tables:
            for cells, row in zip(table_after(title, count), layout["differential"]["loads"]):
                if not check_load_text(cells, row):
                    fail(f"{where}: bridge text row {cells} against {row}")
        if report["fsw_Hz"] is not None:
            attenuation = rows_named(r"Differential \(dB\)", set(names))
            for name, layout in names.items():
                cells = attenuation.get(name)
                if not cells or not (
                        agrees(cells[0], layout["differential"]["attenuation_dB"], decimals=2)
                        and agrees(cells[1], layout["common_mode"]["attenuation_at_fsw_dB"],
                                   decimals=2)):
                    fail(f"{where}: bridge attenuation {name} {cells}")
    if report["fsw_Hz"] is not None:
        line = next(line for line in lines if line.startswith("Attenuation"))
        found = re.search(r": (\S+) dB", line).group(1)
        if not agrees(found, report["attenuation_at_fsw_dB"], decimals=2):
            fail(f"{where}: attenuation {line}")


# --- the cases --------------------------------------------------------------

def options_of(extra):
    """The options of a case's command line."""
    given = {"loads": []}
    i = 0
    while i < len(extra):
        name = extra[i].lstrip("-")
        if name in ("btl", "json", "report"):
            given[name] = True
        elif name == "load":
            given["loads"].append(None if extra[i + 1] == "open" else float(extra[i + 1]))
            i += 1
        else:
            given[name] = extra[i + 1]
            i += 1
        i += 1
    return given


def check_bridge(btl, given, L, C, bw_L, bw_C, R, F, loads, series):
    where = given["where"]
    dcr = float(given.get("dcr", 0))
    fsw = float(given["fsw"]) if "fsw" in given else None
    modulation = given.get("modulation", "AD").upper()
    if btl["modulation"] != modulation:
        fail(f"{where}: modulation {btl['modulation']}")
    ripple = None if fsw is None else fsw * (2 if modulation == "BD" else 1)
    close(btl["differential_ripple_Hz"], ripple, f"{where} differential ripple")
    layouts = [("across", (L / 2, C, None), (bw_L / 2, bw_C, None)),
               ("to_ground", (L / 2, None, 2 * C), (bw_L / 2, None, 2 * bw_C))]
    if "leg-inductor" in given:
        layouts.append(("in_hand", tuple(float(given[k]) if k in given else None
                                         for k in ("leg-inductor", "across", "to-ground")), None))
    if [layout["layout"] for layout in btl["layouts"]] != [name for name, _, _ in layouts]:
        fail(f"{where}: layouts {[layout['layout'] for layout in btl['layouts']]}")
        return
    keys = ("L_per_leg_uH", "C_across_load_uF", "C_each_side_to_ground_uF")
    for got, (name, parts, reference) in zip(btl["layouts"], layouts):
        here = f"{where} BTL {name}"
        for key, expected in zip(keys, parts):
            close(got[key], expected, f"{here} {key}")
        if reference is None:
            if got["butterworth"] is not None or got["standard"] is not None:
                fail(f"{here}: a reference for parts in hand")
        else:
            for key, expected in zip(keys, reference):
                close(got["butterworth"][key], expected, f"{here} Butterworth {key}")
            fitted = parts[1] if parts[1] is not None else parts[2]
            halves = parts[1] is None  # capacitors to ground: C/2 across the load
            check_series(got["standard"], series, parts[0], fitted, R, F, here,
                         lambda l, c, h=halves: (2 * l, c / 2 if h else c))
        if not all(x is None or x > 0 for x in parts):
            continue  # no filter: the text and the single-ended rows check n/a
        mode = got["differential"]
        nominal = response_row(lambda f, p=parts: differential(p, 0, R, f), R, F, True)
        close(mode["f0_Hz"], nominal["f0_Hz"], f"{here} differential f0")
        close(mode["Q"], nominal["Q"], f"{here} differential Q")
        if len(mode["loads"]) != len(loads):
            fail(f"{here}: {len(mode['loads'])} rows")
        for row, load in zip(mode["loads"], loads):
            want = response_row(lambda f, p=parts, x=load: differential(p, dcr, x, f), load, F,
                                dcr == 0)
            want["dc_gain_dB"] = 0.0 if load is None else db(D(load) / (D(load) + 2 * D(dcr)))
            check_row(row, want, f"{here} load {load}")
        close(mode["attenuation_dB"], None if ripple is None else
              -db(differential(parts, dcr, R, ripple).abs2().sqrt()), f"{here} attenuation")
        cm = got["common_mode"]
        if parts[2] is None:
            for key in ("f0_Hz", "Q"):
                if cm[key] is not None:
                    fail(f"{here}: common mode {key} {cm[key]!r} without capacitors to ground")
            close(cm["attenuation_at_fsw_dB"], None if fsw is None else 0.0,
                  f"{here} common-mode attenuation")
            if cm["at_differential_f0"] is not False:
                fail(f"{here}: at_differential_f0 without common-mode filter")
            continue
        # The load must not matter to the common mode: computed with R.
        h = lambda f, p=parts: common(p, dcr, R, f)  # noqa: E731
        f_cm = natural_frequency(h, F)
        close(cm["f0_Hz"], float(f_cm), f"{here} f_cm")
        close(cm["Q"], math.inf if dcr == 0 else float(h(f_cm).abs2().sqrt()), f"{here} Q_cm")
        close(cm["attenuation_at_fsw_dB"], None if fsw is None else
              -db(h(fsw).abs2().sqrt()), f"{here} common-mode attenuation")
        if cm["at_differential_f0"] is not (parts[1] is None):
            fail(f"{here}: at_differential_f0 {cm['at_differential_f0']}")
        if parts[1] is None:  # no capacitor across: f_cm is the differential f0
            close(cm["f0_Hz"], mode["f0_Hz"], f"{here} f_cm against f0", rel=1e-14)


def check_case(r_text, f_text, extra, stderr=""):
    args = [*extra, "--", r_text, f_text]
    rc, out, err = run(["--json", *args])
    where = " ".join(args)
    warning = "--fsw" in extra and float(extra[extra.index("--fsw") + 1]) <= float(f_text)
    if warning:
        stderr += "korvane-calc: warning: the switching frequency "
    if rc != 0 or not err.startswith(stderr) or err.count("\n") != stderr.count("\n") + warning \
            or (warning and "is not above F =" not in err):
        fail(f"{where}: exit {rc}, {err!r}")
        return
    report = json.loads(out)
    if report["format_version"] != 3 or next(iter(report)) != "format_version":
        fail(f"{where}: format version {report.get('format_version')}")
    R, F = report["R_ohm"], report["F_Hz"]
    if (R, F) != (float(r_text), float(f_text)):
        fail(f"{where}: R, F read as {R}, {F}")
    rc, plain, _ = run([r_text, f_text])
    if plain.splitlines() != [report["window"]["C_text"], report["window"]["L_text"]]:
        fail(f"{where}: window texts {report['window']} against {plain!r}")
    given = options_of(extra)
    given["where"] = where
    dcr = report["dcr_ohm"]
    close(dcr, float(given.get("dcr", 0)), f"{where} DCR")

    bw_L = float(10**6 * TWO.sqrt() * D(R) / (2 * PI * D(F)))
    bw_C = float(10**6 / (2 * PI * TWO.sqrt() * D(F) * D(R)))
    close(report["butterworth"]["L_uH"], bw_L, f"{where} Butterworth L")
    close(report["butterworth"]["C_uF"], bw_C, f"{where} Butterworth C")
    L, C = report["window"]["L_uH"], report["window"]["C_uF"]
    close(report["butterworth"]["L_deviation_percent"], (L - bw_L) / bw_L * 100,
          f"{where} L deviation", rel=1e-7)
    close(report["butterworth"]["C_deviation_percent"], (C - bw_C) / bw_C * 100,
          f"{where} C deviation", rel=1e-7)
    if "inductor" in given:
        L, C = float(given["inductor"]), float(given["capacitor"])
        in_hand = report["parts_in_hand"]
        close(in_hand["L_uH"], L, f"{where} L in hand")
        close(in_hand["C_uF"], C, f"{where} C in hand")
        close(in_hand["L_deviation_percent"], (L - bw_L) / bw_L * 100,
              f"{where} L in hand deviation", rel=1e-7)
        close(in_hand["C_deviation_percent"], (C - bw_C) / bw_C * 100,
              f"{where} C in hand deviation", rel=1e-7)
    elif report["parts_in_hand"] is not None:
        fail(f"{where}: parts in hand without them")
    nominal = pair(L, C, R)
    close(report["nominal"]["f0_Hz"], nominal["f0_Hz"], f"{where} f0")
    close(report["nominal"]["Q"], nominal["Q"], f"{where} Q")

    loads = given["loads"] or [R, R / 2, 2 * R, None]
    check_rows(report["loads"], L, C, dcr, loads, F, where)
    series = given.get("series", "E12")
    if report["series"]["name"] != series:
        fail(f"{where}: series {report['series']['name']}")
    check_series(report["series"], series, L, C, R, F, where)

    if given.get("btl") or "leg-inductor" in given:
        check_bridge(report["btl"], given, L, C, bw_L, bw_C, R, F, loads, series)
    elif report["btl"] is not None:
        fail(f"{where}: btl without --btl")

    fsw = float(given["fsw"]) if "fsw" in given else None
    close(report["fsw_Hz"], fsw, f"{where} fsw")
    close(report["attenuation_at_fsw_dB"],
          None if fsw is None else -db(gain(L, C, dcr, R, fsw)) if L > 0 else math.nan,
          f"{where} attenuation at fsw")
    if report["fsw_not_above_F"] != (None if fsw is None else warning):
        fail(f"{where}: fsw_not_above_F {report['fsw_not_above_F']}")

    rc, text, err2 = run(["--report", *args])
    if rc != 0 or err2 != err:
        fail(f"{where}: text exit {rc}, {err2!r}")
        return
    check_text_against_json(text, report, where)
    return report, text


CASES = [
    ("4", "20000", []),
    ("4", "20000", ["--btl", "--fsw", "400000", "--dcr", "0.05"]),
    ("8", "30000", ["--series", "E6", "--load", "4", "--load", "open", "--dcr", "0.1"]),
    ("2", "80000", ["--series", "E24", "--btl"]),
    ("16", "400000", ["--load", "16", "--load", "1e6", "--load", "open", "--fsw", "1e6"]),
    ("3.3", "25000", ["--btl", "--series", "E6", "--dcr", "0"]),
    ("1e-3", "1e-2", ["--load", "1e-3", "--load", "open"]),
    ("1e5", "1e8", ["--btl", "--series", "E24"]),
    ("6", "47000", ["--dcr", "2", "--btl", "--fsw", "350000", "--modulation", "BD"]),
    ("4", "20000", ["--load", "8", "--load", "open", "--dcr", "0.01"]),
    ("1e150", "1e-150", ["--btl", "--dcr", "1e140"]),
    ("1e-6", "1e12", ["--btl", "--series", "E6", "--fsw", "1e13", "--modulation", "bd"]),
    # Parts in hand, single-ended and across a bridge, with every layout.
    ("8", "30000", ["--inductor", "56", "--capacitor", "0.47", "--btl", "--dcr", "0.03",
                    "--fsw", "350000"]),
    ("4", "20000", ["--leg-inductor", "15", "--across", "0.47", "--to-ground", "1",
                    "--dcr", "0.02", "--fsw", "300000", "--modulation", "BD"]),
    ("2", "40000", ["--leg-inductor", "4.7", "--across", "2.2", "--fsw", "600000",
                    "--series", "E24"]),
    ("6", "25000", ["--inductor", "68", "--capacitor", "0.68", "--leg-inductor", "33",
                    "--to-ground", "1.5", "--load", "6", "--load", "open", "--fsw", "450000"]),
    # fsw not above F: a warning, and everything computed as before.
    ("4", "20000", ["--fsw", "10000", "--btl"]),
    ("4", "20000", ["--fsw", "20000"]),
]


def seeded_cases(count):
    """Further cases over R, F, parts, DCR and modulation, the same in every
    run."""
    import random
    rng = random.Random(15)
    cases = []
    for _ in range(count):
        R = rng.choice([1.5, 2, 3, 4, 6, 8, 16])
        F = rng.choice([15000, 20000, 30000, 40000, 60000])
        extra = ["--dcr", repr(round(rng.uniform(0, 0.3), 3)), "--fsw",
                 repr(rng.choice([250e3, 384e3, 500e3, 768e3])),
                 "--modulation", rng.choice(["AD", "BD"]), "--load", repr(R),
                 "--load", repr(R * rng.choice([0.5, 2, 4])), "--load", "open"]
        extra += ["--leg-inductor", repr(round(rng.uniform(3, 50), 2))]
        layout = rng.choice([("--across",), ("--to-ground",), ("--across", "--to-ground")])
        for option in layout:
            extra += [option, repr(round(rng.uniform(0.1, 3), 2))]
        if rng.random() < 0.5:
            extra += ["--inductor", repr(round(rng.uniform(5, 100), 1)),
                      "--capacitor", repr(round(rng.uniform(0.1, 4), 2))]
        cases.append((repr(R), repr(F), extra))
    return cases


def check_figures():
    """The figures of designers' and vendors' notes, as the text shows them."""
    def figures(args):
        rc, out, err = run(["--json", *args])
        return json.loads(out) if rc == 0 else fail(f"{args}: exit {rc}, {err!r}")

    def rounds(actual, text, digits):
        if f"{actual:.{digits}g}" != text and f"{actual:#.{digits}g}" != text:
            fail(f"figure {text}: {actual!r}")

    # The window's filter: 8 ohm at 30 kHz, and a 4 ohm bridge at 30 kHz.
    report = figures(["8", "30000"])
    rounds(report["window"]["L_uH"], "59.8", 3)
    rounds(report["window"]["C_uF"], "0.471", 3)
    layouts = figures(["--btl", "4", "30000"])["btl"]["layouts"]
    rounds(layouts[0]["L_per_leg_uH"], "15.0", 3)
    rounds(layouts[0]["butterworth"]["C_across_load_uF"], "0.938", 3)
    rounds(layouts[1]["butterworth"]["C_each_side_to_ground_uF"], "1.88", 3)
    # BD at 4 ohm, 20 kHz, fsw 400 kHz: the differential ripple at 800 kHz.
    layouts = figures(["--btl", "--fsw", "400000", "--modulation", "BD", "4", "20000"])
    rounds(layouts["btl"]["layouts"][0]["differential"]["attenuation_dB"], "64.09", 4)
    # A vendor's evaluation board: 10 uH per leg, 0.68 uF to ground.
    board = ["--leg-inductor", "10", "--to-ground", "0.68", "--load", "4", "--load", "8"]
    bridge = figures([*board, "4", "20000"])["btl"]["layouts"][2]
    rows = bridge["differential"]["loads"]
    rounds(bridge["differential"]["Q"], "0.5215", 4)
    rounds(rows[0]["f_minus3dB_Hz"], "4.169e+04", 4)
    if rows[0]["peak"] is not False or rows[0]["peak_dB"] is not None:
        fail(f"board at 4 ohm peaks: {rows[0]}")
    rounds(rows[1]["Q"], "1.043", 4)
    rounds(rows[1]["peak_dB"], "1.50", 3)
    rounds(rows[1]["peak_Hz"], "4.487e+04", 4)
    rounds(bridge["common_mode"]["f0_Hz"], "6.103e+04", 4)
    # The window's Q of 0.7096 has a maximum 0.0002 dB high: flat in the
    # text, false in the JSON, its height kept.
    report = figures(["4", "20000"])
    nominal = report["loads"][0]
    rounds(nominal["Q"], "0.7096", 4)
    if nominal["peak"] is not False or not 0 < nominal["peak_dB"] < 0.001:
        fail(f"the nominal row's peak: {nominal}")
    rc, text, _ = run(["--report", "4", "20000"])
    row = next(line for line in text.splitlines() if line.startswith("  4 "))
    if re.split(r" {2,}", row.strip())[5:] != ["flat", "-"] or "0.00" in row:
        fail(f"the nominal row reads {row!r}")


def check_words():
    """Each kind of missing number has its own representation."""
    rc, out, err = run(["--json", "--fsw", "1e170", "--btl", "4", "1e160"])
    if rc != 0 or err != "pow: OVERFLOW error\n":
        fail(f"L stored as 0: exit {rc}, {err!r}")
        return
    report = json.loads(out)
    # An L stored as 0 describes no filter: nothing computed from it exists.
    for row in report["loads"]:
        if [row[k] for k in ("Q", "f0_Hz", "peak", "peak_dB", "peak_Hz")] != ["n/a"] * 5:
            fail(f"L stored as 0: row {row}")
    if report["loads"][3]["load_ohm"] != "open" or report["nominal"]["Q"] != "n/a" \
            or report["attenuation_at_fsw_dB"] != "n/a" or report["parts_in_hand"] is not None:
        fail(f"L stored as 0: {report['nominal']}, {report['attenuation_at_fsw_dB']}")
    rc, out, _ = run(["--json", "--load", "open", "4", "20000"])
    row = json.loads(out)["loads"][0]
    if (row["load_ohm"], row["Q"], row["peak"], row["peak_dB"]) != ("open", "unbounded", True,
                                                                    "unbounded"):
        fail(f"open load without DCR: {row}")
    rc, out, _ = run(["--json", "--load", "2", "4", "20000"])
    report = json.loads(out)
    row = report["loads"][0]
    if (row["peak"], row["peak_dB"], row["peak_Hz"]) != (False, None, None) \
            or report["btl"] is not None or report["fsw_Hz"] is not None \
            or report["fsw_not_above_F"] is not None:
        fail(f"what does not exist is null: {row}")
    rc, text, _ = run(["--report", "--btl", "4", "1e160"])
    if rc != 0 or "n/a" not in text:
        fail(f"L stored as 0 in the text: {text!r}")
    else:
        check_text_against_json(text, json.loads(run(["--json", "--btl", "4", "1e160"])[1]),
                                "L stored as 0")


def check_bad_input():
    report_text = "Filter report for R = 4 ohm"
    bad = [
        (["--load", "-4"], 2, "--load"),
        (["--load", "0"], 2, "--load"),
        (["--load", "x"], 2, "--load"),
        (["--load", "4,7"], 2, "--load"),
        (["--load", "1e400"], 2, "--load '1e400' is out of range"),
        (["--load", "1e-400"], 2, "--load '1e-400' is out of range"),
        (["--dcr", "-0.1"], 2, "--dcr"),
        (["--dcr", "abc"], 2, "--dcr"),
        (["--dcr", "1e309"], 2, "--dcr '1e309' is out of range"),
        (["--fsw", "0"], 2, "--fsw"),
        (["--fsw", "-400000"], 2, "--fsw"),
        (["--fsw", ""], 2, "--fsw"),
        (["--fsw", "1e309"], 2, "--fsw '1e309' is out of range"),
        (["--series", "E48"], 2, "--series"),
        (["--series", "e 12"], 2, "--series"),
        (["--modulation", "CD"], 2, "--modulation must be AD or BD"),
        (["--modulation", ""], 2, "--modulation"),
        (["--modulation", "A D"], 2, "--modulation"),
        (["--inductor", "0", "--capacitor", "1"], 2, "--inductor needs a positive inductance"),
        (["--inductor", "-10", "--capacitor", "1"], 2, "--inductor"),
        (["--inductor", "x", "--capacitor", "1"], 2, "--inductor"),
        (["--inductor", "inf", "--capacitor", "1"], 2, "--inductor"),
        (["--inductor", "1e309", "--capacitor", "1"], 2, "--inductor '1e309' is out of range"),
        (["--inductor", "10", "--capacitor", "0"], 2, "--capacitor needs a positive capacitance"),
        (["--inductor", "10", "--capacitor", "1e-400"], 2, "--capacitor '1e-400' is out"),
        (["--inductor", "10"], 2, "--inductor needs --capacitor"),
        (["--capacitor", "1"], 2, "--capacitor needs --inductor"),
        (["--leg-inductor", "0", "--across", "1"], 2, "--leg-inductor needs a positive"),
        (["--leg-inductor", "nan", "--across", "1"], 2, "--leg-inductor"),
        (["--leg-inductor", "10", "--across", "-1"], 2, "--across needs a positive capacitance"),
        (["--leg-inductor", "10", "--to-ground", "0"], 2, "--to-ground needs a positive"),
        (["--leg-inductor", "10", "--to-ground", "1e999"], 2, "--to-ground"),
        (["--leg-inductor", "10"], 2, "--leg-inductor needs --across, --to-ground or both"),
        (["--across", "1"], 2, "--across needs --leg-inductor"),
        (["--to-ground", "1"], 2, "--to-ground needs --leg-inductor"),
        (["--plot", ""], 2, "--plot"),
        (["--plot", "p.svg", "--btl"] + ["--load", "4"] * 7, 2,
         "--plot draws at most 14 curves, and these options ask for 15"),
        (["--plot", "p.svg", "--leg-inductor", "10", "--across", "1"] + ["--load", "1"] * 5, 2,
         "at most 14 curves"),
        (["--plot", "/nonexistent-folder/plot.svg"], 1, "cannot write"),
        (["--plot", "/etc/hostname/plot.svg"], 1, "cannot write"),
        (["--plot", "/tmp/"], 1, "cannot write"),
        (["--spice", ""], 2, "--spice needs a file name"),
        (["--spice", "/nonexistent-folder/f.cir"], 1, "cannot write the netlist file"),
        (["--spice", "/tmp/"], 1, "cannot write the netlist file"),
        (["--csv", ""], 2, "--csv needs a file name"),
        (["--csv", "/nonexistent-folder/c.csv"], 1,
         "cannot write the CSV file '/nonexistent-folder/c.csv': No such file or directory"),
        (["--csv", "/tmp/"], 1, "cannot write the CSV file '/tmp/': Is a directory"),
    ]
    for extra, status, words in bad:
        if status == 1 and extra[0] == "--plot" and not WITH_PLOT:
            words = "is missing"  # without the helper no file is tried
        rc, out, err = run([*extra, "4", "20000"])
        # A plot or netlist that fails comes after the report, which is written.
        wanted_out = status == 1 and out.startswith(report_text) or status == 2 and not out
        # A usage error points to --help on a line of its own.
        lines = 2 if status == 2 else 1
        hint = status != 2 or err.endswith("Try 'korvane-calc --help' for more information.\n")
        if rc != status or not wanted_out or err.count("\n") != lines or words not in err or not hint:
            fail(f"bad input {extra}: exit {rc}, out {out[:40]!r}, err {err!r}")
    # The bound on the curves comes before anything is computed, and does
    # not hold without --plot.
    rc, out, err = run(["--plot", "p.svg", "--btl", *["--load", "4"] * 7, "x", "1"])
    if rc != 2 or "at most 14 curves" not in err:
        fail(f"curve bound before the calculation: exit {rc}, {err!r}")
    rc, out, err = run([*["--load", "4"] * 100, "--btl", "4", "20000"])
    if rc != 0 or err:
        fail(f"a hundred loads without a plot: exit {rc}, {err!r}")
    # Fourteen curves, the most (three filters of four loads, two common
    # modes): refused only for want of the helper, if at all.
    rc, out, err = run(["--plot", "/nonexistent-folder/p.svg", "--leg-inductor", "10",
                        "--to-ground", "1", "4", "20000"])
    if rc != 1:
        fail(f"fourteen curves: exit {rc}, {err!r}")
    # Mistakes of the command line itself name the problem, then the usage.
    for extra, words in [(["--load"], "missing F_TEXT after '20000'"),
                         (["--json=yes"], "option --json takes no value"),
                         (["--modulation"], "missing F_TEXT after '20000'"),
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
    # The warning for fsw not above F, word for word.
    rc, out, err = run(["--fsw", "10000", "4", "20000"])
    if rc != 0 or err != ("korvane-calc: warning: the switching frequency 10,000 Hz is not above "
                          "F = 20,000 Hz: the filter does not attenuate its ripple\n"):
        fail(f"fsw below F: exit {rc}, {err!r}")
    rc, out, err = run(["--fsw", "20001", "4", "20000"])
    if rc != 0 or err:
        fail(f"fsw just above F: exit {rc}, {err!r}")


def check_plot():
    with tempfile.TemporaryDirectory() as folder:
        if not WITH_PLOT:
            rc, out, err = run(["--plot", os.path.join(folder, "p.svg"), "4", "20000"])
            if rc != 1 or not out.startswith("Filter report") or err.count("\n") != 1 \
                    or os.listdir(folder):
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
        # Nothing to draw (an F so high that the stored L is 0): the report
        # is printed, the file says why, and so does one line on standard
        # error; the drawing asked for was not made.
        empty = os.path.join(folder, "empty.svg")
        rc, out, err = run(["--plot", empty, "4", "1e160"])
        reason = "nothing to draw: the filter's L is 0 uH"
        if rc != 1 or not out.startswith("Filter report") \
                or f"korvane-calc: {empty}: {reason}\n" not in err:
            fail(f"empty plot: exit {rc}, {err!r}")
        texts = ["".join(e.itertext()).strip() for e in ET.parse(empty).iter()
                 if e.tag.endswith("text")]
        if "Nothing to draw: the filter's L is 0 uH." not in texts or "4 ohm" in texts:
            fail(f"empty plot: {texts}")
        os.remove(empty)
        # A plot that cannot be put in place leaves nothing behind, and
        # takes none of the other files asked for with it, whichever way it
        # fails: the failures decide the exit status.
        os.mkdir(os.path.join(folder, "taken.svg"))
        for plot, freq in (("taken.svg", "20000"), ("empty.svg", "1e160")):
            rc, _, err = run(["--plot", os.path.join(folder, plot), "--csv", os.path.join(folder, "curves.csv"),
                              "--spice", os.path.join(folder, "filter.cir"), "4", freq])
            if rc != 1 or err.count(plot) != 1:
                fail(f"plot {plot}: exit {rc}, {err!r}")
            for name in ("curves.csv", "filter.cir"):
                if not os.path.isfile(os.path.join(folder, name)):
                    fail(f"plot {plot}: no {name}")
                else:
                    os.remove(os.path.join(folder, name))
        os.remove(os.path.join(folder, "empty.svg"))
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
    # The parts in hand are read like R_TEXT: the locale's decimal comma,
    # and its thousands separator refused.
    rc, out, _ = run(["--json", "--inductor", "4,7", "--capacitor", "0,47", "4", "20000"],
                     lang="de_DE.UTF-8")
    if rc != 0 or json.loads(out)["parts_in_hand"]["L_uH"] != 4.7:
        fail(f"parts in hand in the German locale: exit {rc}")
    rc, out, err = run(["--leg-inductor", "4.7", "--across", "1", "4", "20000"],
                       lang="de_DE.UTF-8")
    if rc != 2 or "--leg-inductor" not in err:
        fail(f"a point in the German locale: exit {rc}, {err!r}")
    # The CSV is data: the same bytes under every locale, alone on standard
    # output, every field of its lines a number Python reads.
    rc, out, err = run(["--csv", "/dev/stdout", "--load", "2,5", "--load", "open", "4", "20000"],
                       lang="de_DE.UTF-8")
    rc_c, out_c, _ = run(["--csv", "/dev/stdout", "--load", "2.5", "--load", "open", "4", "20000"])
    rows = list(csv.reader(io.StringIO(out_c)))
    if rc != 0 or rc_c != 0 or err or out != out_c or rows[0] != [
            "f (Hz)", "2.5 ohm gain (dB)", "2.5 ohm phase (deg)", "open gain (dB)",
            "open phase (deg)"] or any(len(row) != 5 or not all(
                isinstance(float(x), float) for x in row) for row in rows[1:]):
        fail(f"CSV under two locales: exit {rc}, {rc_c}, {err!r}, {out[:200]!r}")


def check_spice_file():
    # The netlist beside the report, which stays as it is; to standard
    # output it is the output alone. What ngspice makes of it: tests/spice.
    rc, report_text, _ = run(["--report", "4", "20000"])
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "f.cir")
        rc, out, err = run(["--spice", path, "4", "20000"])
        netlist = open(path).read() if os.path.exists(path) else ""
        if rc != 0 or err or out != report_text or not netlist.endswith(".end\n"):
            fail(f"netlist file: exit {rc}, {err!r}, report {out == report_text}")
    done = subprocess.run([CALC, "--spice", "/dev/stdout", "4", "20000"], capture_output=True,
                          text=True)
    if done.returncode != 0 or done.stdout != netlist:
        fail(f"netlist to /dev/stdout: exit {done.returncode}, {done.stdout[:80]!r}")


def check_load_file():
    # A measured impedance among the loads: in the order given, its row
    # where a resistor's file puts it (that of --load with the same
    # resistance), the stretches no point measured marked in the JSON and
    # the text, and every bad file a usage error naming the file and line.
    with tempfile.TemporaryDirectory() as folder:
        flat = os.path.join(folder, "flat.zma")
        with open(flat, "w") as out:
            out.write("* a resistor\r\n")
            for k in range(0, 101):
                out.write(f"{10 * 2 ** (k / 10)!r} 8 0\r\n")
        first, last = 10.0, 10 * 2 ** 10.0
        rc, out, err = run(["--json", "--load", "8", "--load-file", flat, "--speaker",
                            "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41", "8", "20000"])
        if rc != 0 or err:
            fail(f"--load-file: exit {rc}, {err!r}")
            return
        rows = json.loads(out)["loads"]
        if [("measured" in r, "thiele_small" in r) for r in rows] != [
                (False, False), (True, False), (False, True)]:
            fail(f"--load-file: the loads out of order: {rows}")
            return
        resistor, measured = rows[0], rows[1]
        close(measured["gain_at_F_dB"], resistor["gain_at_F_dB"], "file gain at F", 1e-6, 1e-5)
        close(measured["f_minus3dB_Hz"], resistor["f_minus3dB_Hz"], "file -3 dB", 1e-6)
        if measured["Q"] is not None or measured["f0_Hz"] is not None:
            fail(f"--load-file: a measured load has no f0 or Q: {measured}")
        m = measured["measured"]
        if (m["file"] != flat or m["points"] != 101 or m["held_Hz"] != [0, first]
                or m["modelled_Hz"] != [last, None] or m["Re_given"]):
            fail(f"--load-file: the measured ranges: {m}")
        rc, out, err = run(["--json", "--load-file", "Re=7.5:" + flat, "8", "20000"])
        if rc != 0 or json.loads(out)["loads"][0]["measured"]["coil"]["Re_ohm"] != 7.5:
            fail(f"--load-file Re=7.5: exit {rc}, {err!r}")
        rc, out, err = run(["--load-file", flat, "8", "20000"])
        if (rc != 0 or f"file {flat}" not in out
                or f"File {flat}: measured 10.00 to 10,240 Hz; held below" not in out):
            fail(f"--load-file text: exit {rc}, {out!r}")

        def bad_file(name, text):
            path = os.path.join(folder, name)
            with open(path, "wb") as out:
                out.write(text)
            return path

        cases = [
            (bad_file("falling.zma", b"100 8 0\n50 8 0\n"), " line 2: "),
            (bad_file("phase.zma", b"# c\n100 8 0\n200 8 95\n"), " line 3: "),
            (bad_file("short.zma", b"100 8\n200 8 0\n"), " line 1: "),
            (bad_file("long.zma", b"100 8 0\n" + b" " * 1001 + b"\n200 8 0\n"), " line 2: "),
            (bad_file("one.zma", b"100 8 0\n"), ": "),
            (os.path.join(folder, "missing.zma"), ": "),
        ]
        for path, where in cases:
            rc, out, err = run(["--report", "--load-file", path, "8", "20000"])
            want = f"korvane-calc: --load-file '{path}'{where}"
            if rc != 2 or out or not err.startswith(want):
                fail(f"--load-file {os.path.basename(path)}: exit {rc}, {err!r}, want {want!r}")
        for value in ["Re=0:" + flat, "Re=x:" + flat, ""]:
            rc, out, err = run(["--report", "--load-file", value, "8", "20000"])
            if rc != 2 or not err.startswith("korvane-calc: --load-file needs"):
                fail(f"--load-file {value!r}: exit {rc}, {err!r}")


for r_text, f_text, extra in CASES + seeded_cases(8):
    check_case(r_text, f_text, extra)
check_figures()
check_words()
check_bad_input()
check_plot()
check_spice_file()
check_load_file()
check_locale()
print(f"{len(FAILURES)} failures" if FAILURES else "report checked")
sys.exit(1 if FAILURES else 0)
