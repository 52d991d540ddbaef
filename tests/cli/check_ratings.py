#!/usr/bin/env python3
"""korvane-calc's report for buying parts, seen from outside: loudspeaker
loads, the Zobel network, the ratings, the tolerance corners, the output
impedance, phase and group delay.

Every such number of --json against the circuit computed here another way:
the ladder of complex impedances in 40-digit decimals, its peaks found by a
scan in doubles and golden-section search in decimals, its last -3 dB
crossing by bisection, its group delay from the derivative of the response,
and the ratings from the formulas of the manual page. Then the text against
the JSON, the figures of the worked examples, and each new option's bad
values.

usage: check_ratings.py KORVANE_CALC
"""

import cmath
import json
import math
import os
import random
import re
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import companion_check  # noqa: E402
from companion_check import FAILURES, fail  # noqa: E402
from decimal_circuit import PI, Cx, D  # noqa: E402

CALC = sys.argv[1]
HALF_POWER_DB = 10 * math.log10(2)


def run(args, lang="C"):
    return companion_check.run(CALC, args, lang)


def close(actual, expected, what, rel=1e-9, absolute=0.0):
    if expected is None or actual is None:
        if actual is not expected:
            fail(f"{what}: {actual!r} against {expected!r}")
        return
    if isinstance(actual, str) or abs(actual - expected) > rel * abs(expected) + absolute:
        fail(f"{what}: {actual!r} against {expected!r}")


ONE = Cx(1)


# --- the circuit ------------------------------------------------------------
# A network: (L uH, C uF, r ohm, R ohm or None for open, Le uH or a Speaker,
# zobel (R, C uF) or None). The source drives r + jwL into C, the load
# R + jwLe (and a Speaker's motional branch and lossy coil) and the Zobel
# R_z + 1/(jwC_z), all in parallel.

class Speaker:
    """A Thiele-Small loudspeaker's parameters beyond R_e: L_e (uH), f_s,
    Q_ms, Q_es, and the lossy coil's L2 (uH) and R2, 0 without it."""

    def __init__(self, le, fs, qms, qes, l2=0.0, r2=0.0):
        self.le, self.fs, self.qms, self.qes, self.l2, self.r2 = le, fs, qms, qes, l2, r2

    def __repr__(self):
        return f"Le {self.le} uH, fs {self.fs}"


def le_of(le):
    return le.le if isinstance(le, Speaker) else le


def load_impedance(R, le, w):
    """Z of the load at w in decimals: R_e + jwL_e, and for a Speaker
    R_es || L_ces || C_mes (Small, 1972) and R2 || jwL2."""
    z = Cx(D(R), w * D(le_of(le)) / 10**6)
    if isinstance(le, Speaker):
        ws = 2 * PI * D(le.fs)
        res = D(R) * D(le.qms) / D(le.qes)
        cmes = D(le.qes) / (ws * D(R))
        lces = 1 / (ws * ws * cmes)
        z = z + ONE / (Cx(1 / res) + ONE / Cx(0, w * lces) + Cx(0, w * cmes))
        if le.l2:
            jl2 = Cx(0, w * D(le.l2) / 10**6)
            z = z + Cx(D(le.r2)) * jl2 / (Cx(D(le.r2)) + jl2)
    return z


def response(net, f):
    L, C, r, R, Le, zobel = net
    w = 2 * PI * D(f)
    y = Cx(0, w * D(C) / 10**6)
    if R is not None:
        y = y + ONE / load_impedance(R, Le, w)
    if zobel is not None:
        y = y + ONE / Cx(D(zobel[0]), -1 / (w * D(zobel[1]) / 10**6))
    return ONE / (ONE + Cx(D(r), w * D(L) / 10**6) * y)


def load_impedance_float(R, le, w):
    z = R + 1j * w * le_of(le) * 1e-6
    if isinstance(le, Speaker):
        ws = 2 * math.pi * le.fs
        cmes = le.qes / (ws * R)
        z += 1 / (le.qes / (R * le.qms) + 1 / (1j * w / (ws * ws * cmes)) + 1j * w * cmes)
        if le.l2:
            z += le.r2 * 1j * w * le.l2 * 1e-6 / (le.r2 + 1j * w * le.l2 * 1e-6)
    return z


def response_float(net, f):
    L, C, r, R, Le, zobel = net
    w = 2 * math.pi * f
    y = 1j * w * C * 1e-6
    if R is not None:
        y += 1 / load_impedance_float(R, Le, w)
    if zobel is not None:
        y += 1 / (zobel[0] + 1 / (1j * w * zobel[1] * 1e-6))
    return 1 / (1 + (r + 1j * w * L * 1e-6) * y)


def power(net, f):
    return response(net, f).abs2()


def dc_power(net):
    L, C, r, R, Le, zobel = net
    return Decimal(1) if R is None else (D(R) / (D(R) + D(r))) ** 2


def db_of_power(p):
    return float(10 * p.log10())


def span(net):
    """Frequencies well below and above everything the circuit does."""
    L, C, r, R, Le, zobel = net
    marks = [1 / (2 * math.pi * math.sqrt(L * C * 1e-12))]
    if R is not None and le_of(Le) > 0:
        marks.append(R / (2 * math.pi * le_of(Le) * 1e-6))
    if isinstance(Le, Speaker):
        marks.append(Le.fs)
    if zobel is not None:
        marks.append(1 / (2 * math.pi * zobel[0] * zobel[1] * 1e-6))
        marks.append(1 / (2 * math.pi * math.sqrt(L * zobel[1] * 1e-12)))
    return min(marks) / 1e4, max(marks) * 1e4


def scan(net, per_decade=400):
    lo, hi = span(net)
    n = int(math.log10(hi / lo) * per_decade)
    fs = [lo * (hi / lo) ** (i / n) for i in range(n + 1)]
    return fs, [abs(response_float(net, f)) ** 2 for f in fs]


def golden_max(net, a, b):
    """The frequency of the maximum of |H|^2 in [a, b], on a log scale."""
    g = (Decimal(5).sqrt() - 1) / 2
    a, b = D(a).ln(), D(b).ln()
    for _ in range(140):
        c, d = b - g * (b - a), a + g * (b - a)
        if power(net, c.exp()) > power(net, d.exp()):
            b = d
        else:
            a = c
    return ((a + b) / 2).exp()


def exact_row(net, F):
    """The row's figures from the circuit: gain at F, DC gain, the last -3 dB
    crossing, and the highest maximum above DC (None when flat)."""
    dc = dc_power(net)
    fs, ps = scan(net)
    dcf = float(dc)
    last = max(i for i, p in enumerate(ps) if p >= dcf / 2)
    lo, hi = D(fs[last]).ln(), D(fs[last + 1]).ln()
    for _ in range(120):
        mid = (lo + hi) / 2
        if power(net, mid.exp()) >= dc / 2:
            lo = mid
        else:
            hi = mid
    row = {"gain_at_F_dB": db_of_power(power(net, F)), "dc_gain_dB": db_of_power(dc),
           "f_minus3dB_Hz": float(((lo + hi) / 2).exp()), "peak": None}
    best = None
    for i in range(1, len(fs) - 1):
        if ps[i] > ps[i - 1] and ps[i] >= ps[i + 1]:
            f = golden_max(net, fs[i - 1], fs[i + 1])
            p = power(net, f)
            if best is None or p > best[0]:
                best = (p, f)
    if best is not None and best[0] > dc:
        row["peak"] = (float(10 * (best[0] / dc).log10()), float(best[1]))
    return row


def check_row(got, net, F, where):
    want = exact_row(net, F)
    close(got["gain_at_F_dB"], want["gain_at_F_dB"], f"{where} gain at F", rel=1e-9,
          absolute=1e-12)
    close(got["dc_gain_dB"], want["dc_gain_dB"], f"{where} DC gain", rel=1e-9, absolute=1e-15)
    close(got["f_minus3dB_Hz"], want["f_minus3dB_Hz"], f"{where} -3 dB", rel=1e-9)
    close(got["Le_uH"], le_of(net[4]), f"{where} Le")
    if isinstance(net[4], Speaker) != (got.get("thiele_small") is not None):
        fail(f"{where}: thiele_small {got.get('thiele_small')!r}")
    second_order = net[4] == 0 and net[5] is None
    if not second_order and (got["Q"] is not None or got["f0_Hz"] is not None):
        fail(f"{where}: f0 and Q {got['f0_Hz']!r}, {got['Q']!r} for a load without them")
    peak = want["peak"]
    if peak is None or peak[0] < 1e-9:
        # Flat, or a maximum too low for either model to place.
        if got["peak"] is not False or (peak is None and got["peak_dB"] is not None):
            fail(f"{where}: peak {got['peak']!r} {got['peak_dB']!r} against {peak}")
        return
    if got["peak"] is not (peak[0] >= 0.01) or got["peak_dB"] is None:
        fail(f"{where}: peak {got['peak']!r} {got['peak_dB']!r} against {peak}")
        return
    close(got["peak_dB"], peak[0], f"{where} peak height", rel=0, absolute=1e-6)
    close(got["peak_Hz"], peak[1], f"{where} peak frequency", rel=1e-7)


# --- the figures at the nominal load -----------------------------------------

def output_impedance(L, C, r, f):
    w = 2 * PI * D(f)
    series = Cx(D(r), w * D(L) / 10**6)
    return float((series / (ONE + series * Cx(0, w * D(C) / 10**6))).abs2().sqrt())


def group_delay(net, f):
    """-d(arg H)/dw = -Im(H'/H), H' by a central difference in decimals."""
    L, C = net[0], net[1]
    w0 = 1 / (2 * PI * (D(L) * D(C) / 10**12).sqrt())
    f = max(D(f), w0 * Decimal("1e-12"))
    h = f * Decimal("1e-15")
    slope = (response(net, f + h) - response(net, f - h)) / Cx(2 * PI * 2 * h)
    return float(-(slope / response(net, f)).im)


def unwrapped_phase(net, F):
    """arg H at F in degrees, followed continuously from DC."""
    lo, _ = span(net)
    n = max(int(math.log10(F / lo) * 2000), 2)
    phase = 0.0
    previous = 0.0
    for i in range(n + 1):
        h = response_float(net, lo * (F / lo) ** (i / n))
        now = math.degrees(cmath.phase(h))
        phase += (now - previous + 180) % 360 - 180
        previous = now
    exact = response(net, F)
    now = math.degrees(math.atan2(float(exact.im), float(exact.re)))
    return phase + ((now - previous + 180) % 360 - 180)


def check_output(got, net, F, where):
    L, C, r = net[0], net[1], net[2]
    for key, f in [("Z_out_at_1kHz_ohm", 1000), ("Z_out_at_half_F_ohm", F / 2),
                   ("Z_out_at_F_ohm", F)]:
        close(got[key], output_impedance(L, C, r, f), f"{where} {key}", rel=1e-9)
    close(got["phase_at_F_deg"], unwrapped_phase(net, F), f"{where} phase", rel=0, absolute=1e-9)
    close(got["group_delay_at_DC_s"], group_delay(net, 0), f"{where} group delay at DC")
    close(got["group_delay_at_F_s"], group_delay(net, F), f"{where} group delay at F")


def second_order(L, C, r, R):
    L, C, r, R = D(L) / 10**6, D(C) / 10**6, D(r), D(R)
    w0 = ((R + r) / (L * R * C)).sqrt()
    return float(w0 / (2 * PI)), float(((R + r) * L * R * C).sqrt() / (L + r * R * C))


def check_tolerances(got, net, F, l_pct, c_pct, where):
    if got is None:
        fail(f"{where}: no tolerances")
        return
    close(got["L_percent"], l_pct, f"{where} L tolerance")
    close(got["C_percent"], c_pct, f"{where} C tolerance")
    values = []
    for i, corner in enumerate(got["corners"]):
        l_limit, c_limit = ("low", "high")[i // 2], ("low", "high")[i % 2]
        if (corner["L"], corner["C"]) != (l_limit, c_limit):
            fail(f"{where}: corner {i} is {corner['L']}, {corner['C']}")
        L = net[0] * (1 + (1 if l_limit == "high" else -1) * l_pct / 100)
        C = net[1] * (1 + (1 if c_limit == "high" else -1) * c_pct / 100)
        close(corner["L_uH"], L, f"{where} corner {i} L", rel=1e-15)
        close(corner["C_uF"], C, f"{where} corner {i} C", rel=1e-15)
        f0, q = second_order(L, C, net[2], net[3])
        gain = db_of_power(power((L, C, *net[2:]), F))
        close(corner["f0_Hz"], f0, f"{where} corner {i} f0")
        close(corner["Q"], q, f"{where} corner {i} Q")
        close(corner["gain_at_F_dB"], gain, f"{where} corner {i} gain", absolute=1e-12)
        values.append({"f0_Hz": f0, "Q": q, "gain_at_F_dB": gain})
    for key in ("f0_Hz", "Q", "gain_at_F_dB"):
        column = [v[key] for v in values]
        lowest = min(range(4), key=lambda i: column[i])
        highest = max(range(4), key=lambda i: column[i])
        close(got[key]["lowest"], column[lowest], f"{where} lowest {key}")
        close(got[key]["highest"], column[highest], f"{where} highest {key}")
        # Two corners give the same value when a tolerance is 0: either names it.
        for end, index in [("lowest", lowest), ("highest", highest)]:
            named = got[key][f"{end}_corner"]
            if not isinstance(named, int) or abs(column[named] - column[index]) > \
                    1e-12 * abs(column[index]):
                fail(f"{where}: {end} {key} at corner {named}, not {index}")


# --- the ratings --------------------------------------------------------------

def expected_ratings(supply, rds, r, R, F, fsw, bridge, modulation, L, caps, zobel):
    """The manual page's formulas. caps: [(place, C uF)]; L one inductor."""
    s, rds, r, R = D(supply), D(rds), D(r), D(R)
    peak = s / (R + 2 * (rds + r)) if bridge else s / 2 / (R + rds + r)
    v = peak * R
    out = {"peak_current_A": float(peak), "full_scale_voltage_V": float(v),
           "full_scale_power_W": float(peak * peak * R / 2)}
    ripple = None
    if fsw is not None:
        Lh, fs = D(L) / 10**6, D(fsw)
        to_ground = any(place == "to_ground" for place, _ in caps)
        if bridge and modulation == "BD":
            diff, at = s / (16 * Lh * fs), 2 * fs
            cm = s / (4 * Lh * fs) if to_ground else None
        else:
            diff, at, cm = s / (4 * Lh * fs), fs, None
        ripple = max(diff, cm or 0)
        rms = (peak * peak / 2 + ripple * ripple / 12).sqrt()
        out["ripple"] = {"differential_App": float(diff), "differential_at_Hz": float(at),
                         "common_mode_App": None if cm is None else float(cm),
                         "inductor_App": float(ripple)}
        out.update(saturation_current_A=float(peak + ripple / 2), rms_current_A=float(rms),
                   dcr_loss_W=float(rms * rms * r))
    else:
        out.update(ripple=None, saturation_current_A=None, rms_current_A=None, dcr_loss_W=None)
    w = 2 * PI * D(F)
    out["capacitors"] = []
    for place, C in caps:
        across = v / 2 if place == "to_ground" else v
        Cf = D(C) / 10**6
        out["capacitors"].append({
            "place": place, "C_uF": C, "peak_voltage_V": supply,
            "bipolar": place == "across_load",
            "rms_current_at_F_A": float(across * w * Cf / Decimal(2).sqrt()),
            "ripple_voltage_Vpp": None if ripple is None else float(ripple / (8 * Cf * D(fsw)))})
    if zobel is not None:
        x = 1 / (w * D(zobel[1]) / 10**6)
        out["zobel_power_W"] = float(v * v / 2 * D(zobel[0]) / (D(zobel[0]) ** 2 + x * x))
    else:
        out["zobel_power_W"] = None
    return out


def check_ratings(got, want, where):
    if got is None:
        fail(f"{where}: no ratings")
        return
    for key, value in want.items():
        if key == "capacitors":
            if len(got[key]) != len(value):
                fail(f"{where}: capacitors {got[key]} against {value}")
                continue
            for g, w in zip(got[key], value):
                for k, v in w.items():
                    if isinstance(v, (str, bool)):
                        if g[k] != v:
                            fail(f"{where} capacitor {w['place']} {k}: {g[k]!r} against {v!r}")
                    else:
                        close(g[k], v, f"{where} capacitor {w['place']} {k}", rel=1e-14)
        elif key == "ripple":
            if (got[key] is None) != (value is None):
                fail(f"{where}: ripple {got[key]} against {value}")
            elif value is not None:
                for k, v in value.items():
                    close(got[key][k], v, f"{where} ripple {k}", rel=1e-14)
        else:
            close(got[key], value, f"{where} {key}", rel=1e-14)


# --- the cases ----------------------------------------------------------------

def parse_load(text):
    if text == "open":
        return None, 0.0
    if "+" in text[1:]:
        R, L = text.split("+", 1)
        return float(R), float(L[:-2])
    return float(text), 0.0


def parse_speaker(text):
    """A --speaker's SPEC as "C" writes it: (R_e, Speaker)."""
    values = {}
    for pair in re.split("[,;]", text):
        name, value = pair.split("=")
        scale = 1.0
        for unit, size in (("mH", 1e3), ("uH", 1.0), ("H", 1e6)):
            if value.endswith(unit):
                value, scale = value[:-len(unit)], size
                break
        values[name.lower()] = float(value) * scale
    return values["re"], Speaker(values["le"], values["fs"], values["qms"], values["qes"],
                                 values.get("l2", 0.0), values.get("r2", 0.0))


def options_of(extra):
    given = {"load": []}
    i = 0
    while i < len(extra):
        name = extra[i][2:]
        if name in ("btl", "json", "report"):
            given[name] = True
            i += 1
            continue
        if name == "load":
            given["load"].append(parse_load(extra[i + 1]))
        elif name == "speaker":
            given["load"].append(parse_speaker(extra[i + 1]))
        else:
            given[name] = extra[i + 1]
        i += 2
    return given


def check_case(r_text, f_text, extra):
    where = " ".join([*extra, r_text, f_text])
    rc, out, err = run(["--json", *extra, "--", r_text, f_text])
    if rc != 0 or (err and "warning" not in err):
        fail(f"{where}: exit {rc}, {err!r}")
        return None
    report = json.loads(out)
    if report["format_version"] != 3:
        fail(f"{where}: format version {report['format_version']}")
    g = options_of(extra)
    R, F = report["R_ohm"], report["F_Hz"]
    r = float(g.get("dcr", 0))
    fsw = float(g["fsw"]) if "fsw" in g else None
    zobel = (float(g["zobel-r"]), float(g["zobel-c"])) if "zobel-r" in g else None
    if "zobel" in g:
        # R_e and (L_e + L2) / R_e^2 of the first loudspeaker.
        re_ohm, le = next((R, le) for R, le in g["load"] if R is not None and le_of(le) > 0)
        l2 = le.l2 if isinstance(le, Speaker) else 0.0
        zobel = (re_ohm, float((D(le_of(le)) + D(l2)) / (D(re_ohm) * D(re_ohm))))
        if report["zobel"] is None or report["zobel"].get("auto") is not True or \
                report["zobel"]["approximate"] is not (l2 > 0):
            fail(f"{where}: zobel {report['zobel']}")
        else:
            close(report["zobel"]["C_uF"], zobel[1], f"{where} zobel C", rel=1e-15)
            zobel = (report["zobel"]["R_ohm"], report["zobel"]["C_uF"])
    if (report["zobel"] is None) != (zobel is None) or zobel and \
            (report["zobel"]["R_ohm"], report["zobel"]["C_uF"]) != zobel:
        fail(f"{where}: zobel {report['zobel']}")
    supply = float(g["supply"]) if "supply" in g else None
    rds = float(g.get("rdson", 0))
    close(report["supply_V"], supply, f"{where} supply")
    close(report["rdson_ohm"], rds, f"{where} rds")
    modulation = g.get("modulation", "AD").upper()
    tolerance = ("l-tolerance" in g or "c-tolerance" in g)
    l_pct, c_pct = float(g.get("l-tolerance", 0)), float(g.get("c-tolerance", 0))
    loads = g["load"] or [(R, 0.0), (R / 2, 0.0), (2 * R, 0.0), (None, 0.0)]

    # The single-ended filter as analysed: the parts in hand, or the stored.
    L, C = (float(g["inductor"]), float(g["capacitor"])) if "inductor" in g else \
        (report["window"]["L_uH"], report["window"]["C_uF"])
    filters = [("single-ended", (L, C, r), report, False, L, [("output", C)])]
    if report["btl"] is not None:
        for layout in report["btl"]["layouts"]:
            leg = layout["L_per_leg_uH"]
            across = layout["C_across_load_uF"]
            ground = layout["C_each_side_to_ground_uF"]
            caps = ([("across_load", across)] if across is not None else []) + \
                   ([("to_ground", ground)] if ground is not None else [])
            differential = (2 * leg, (across or 0) + (ground or 0) / 2, 2 * r)
            filters.append((f"BTL {layout['layout']}", differential, layout, True, leg, caps))

    for name, (fl, fc, fr), got, bridge, leg, caps in filters:
        here = f"{where} {name}"
        rows = got["differential"]["loads"] if bridge else got["loads"]
        if len(rows) != len(loads):
            fail(f"{here}: {len(rows)} rows for {len(loads)} loads")
        for row, (load, le) in zip(rows, loads):
            net = (fl, fc, fr, load, le, zobel)
            if le_of(le) > 0 or zobel is not None:  # what the closed forms of the other check cannot
                check_row(row, net, F, f"{here} load {load}+{le}uH")
        nominal = (fl, fc, fr, R, 0.0, zobel)
        check_output(got["output"], nominal, F, here)
        if tolerance:
            check_tolerances(got["tolerances"], nominal, F, l_pct, c_pct, here)
        elif got["tolerances"] is not None:
            fail(f"{here}: tolerances without the option")
        if supply is not None:
            check_ratings(got["ratings"], expected_ratings(
                supply, rds, r, R, F, fsw, bridge, modulation, leg, caps, zobel), here)
        elif got["ratings"] is not None:
            fail(f"{here}: ratings without a supply")
        if fsw is not None and zobel is not None:
            attenuation = got["differential"]["attenuation_dB"] if bridge else \
                got["attenuation_at_fsw_dB"]
            at = fsw * (2 if bridge and modulation == "BD" else 1)
            close(attenuation, -db_of_power(power(nominal, at)), f"{here} attenuation")
    rc, text, _ = run(["--report", *extra, "--", r_text, f_text])
    check_text(text, report, where)
    return report


# --- the text against the JSON --------------------------------------------------

def number(text):
    return float(text.replace(",", ""))


def agrees(text, value, digits=None, decimals=None):
    if value is None:
        return text == "-"
    if decimals is not None:
        unit = 10.0 ** -decimals
    else:
        unit = 10.0 ** (math.floor(math.log10(abs(value))) - digits + 1) if value else 1
    return abs(number(text) - value) <= unit * 0.5000001 + 1e-12


def table(lines, header):
    """The rows under the line that matches `header`, up to a blank line or a
    line that is not indented by two."""
    i = next(i for i, line in enumerate(lines) if re.search(header, line))
    while not lines[i + 1].startswith("  "):  # the rest of a heading
        i += 1
    rows = []
    for line in lines[i + 1:]:
        if not line.startswith("  ") or not line.strip() or line.strip().startswith("("):
            break
        rows.append(re.split(r" {2,}", line.strip()))
    return rows


def check_text(text, report, where):
    lines = text.splitlines()
    columns = [report] + [layout for layout in (report["btl"] or {}).get("layouts", [])
                          if layout["layout"] != "to_ground"]
    rows = {r[0]: r[1:] for r in table(lines, r"^ +Single-ended")}
    for label, key, scale, digits, decimals in [
            ("|Z_out| at 1,000 Hz (ohm)", "Z_out_at_1kHz_ohm", 1, 4, None),
            ("Phase at F (deg)", "phase_at_F_deg", 1, None, 2),
            ("Group delay at DC (us)", "group_delay_at_DC_s", 1e6, 4, None),
            ("Group delay at F (us)", "group_delay_at_F_s", 1e6, 4, None)]:
        cells = rows.get(label)
        if not cells or len(cells) != len(columns) or not all(
                agrees(c, col["output"][key] * scale, digits, decimals)
                for c, col in zip(cells, columns)):
            fail(f"{where}: text {label} {cells}")
    if report["ratings"] is not None:
        ratings = [report["ratings"]] + [layout["ratings"] for layout in
                                         (report["btl"] or {}).get("layouts", [])]
        rows = {r[0]: r[1:] for r in table(lines, r"^Ratings for a full-scale sine")}
        for label, key in [("Peak load current (A)", "peak_current_A"),
                           ("Sine power (W)", "full_scale_power_W"),
                           ("Saturation, at least (A)", "saturation_current_A"),
                           ("Inductor RMS current (A)", "rms_current_A"),
                           ("Zobel resistor at F (W)", "zobel_power_W")]:
            cells = rows.get(label)
            present = key in ("peak_current_A", "full_scale_power_W") or \
                (key == "zobel_power_W" and report["zobel"] is not None) or \
                (key != "zobel_power_W" and report["fsw_Hz"] is not None)
            if not present:
                if cells is not None:
                    fail(f"{where}: text {label} without its option")
                continue
            if not cells or not all(agrees(c, r[key], 4) for c, r in zip(cells, ratings)):
                fail(f"{where}: text {label} {cells}")
        capacitors = [c for r in ratings for c in r["capacitors"]]
        rows = table(lines, r"^ +Capacitors +C \(uF\) +Voltage")
        if len(rows) != len(capacitors) or not all(
                agrees(row[3], c["rms_current_at_F_A"], 4) and
                row[2].startswith("-") == c["bipolar"] for row, c in zip(rows, capacitors)):
            fail(f"{where}: capacitors in the text {rows}")
    if report["tolerances"] is not None:
        rows = table(lines, r"^ +Lowest +Corner +Highest")
        t = report["tolerances"]
        f0 = rows[1]
        if f0[0] != "f0 (Hz)" or not agrees(f0[1], t["f0_Hz"]["lowest"], 4) or \
                not agrees(f0[3], t["f0_Hz"]["highest"], 4):
            fail(f"{where}: tolerance text {f0}")
        corner = t["corners"][t["f0_Hz"]["lowest_corner"]]
        words = [w for w in (f"L {'+' if corner['L'] == 'high' else '-'}",
                             f"C {'+' if corner['C'] == 'high' else '-'}") if w]
        if not all(w in f0[2] for w, pct in zip(words, (t["L_percent"], t["C_percent"]))
                   if pct):
            fail(f"{where}: tolerance corner text {f0[2]} against {corner}")
    speakers = [re.match(r"(\S+) \+ (\S+) uH(?:, fs \S+ Hz)?  ", line.strip()) for line in lines]
    for row in report["loads"]:
        if row["Le_uH"] and not any(m and agrees(m.group(1), row["load_ohm"], 6)
                                    and agrees(m.group(2), row["Le_uH"], 6) for m in speakers):
            fail(f"{where}: no row for {row['load_ohm']} + {row['Le_uH']} uH in the text")


CASES = [
    ("8", "30000", ["--load", "8", "--load", "8+68uH", "--load", "open"]),
    ("4", "20000", ["--zobel-r", "4", "--zobel-c", "2.2", "--supply", "24"]),
    ("4", "20000", ["--btl", "--supply", "24", "--fsw", "400000"]),
    ("4", "20000", ["--l-tolerance", "20", "--c-tolerance", "10"]),
    ("4", "20000", []),
    ("8", "30000", ["--load", "8+68uH", "--load", "4+40uH", "--load", "open", "--dcr", "0.05",
                    "--zobel-r", "8", "--zobel-c", "0.47", "--supply", "36", "--rdson", "0.12",
                    "--fsw", "384000", "--btl", "--modulation", "BD", "--l-tolerance", "15",
                    "--c-tolerance", "5"]),
    ("4", "20000", ["--leg-inductor", "10", "--across", "0.47", "--to-ground", "0.68",
                    "--modulation", "BD", "--supply", "50", "--fsw", "600000", "--load",
                    "4+25uH", "--load", "open", "--zobel-r", "3.3", "--zobel-c", "1",
                    "--l-tolerance", "10"]),
    ("6", "25000", ["--inductor", "47", "--capacitor", "1", "--supply", "20", "--rdson", "0",
                    "--c-tolerance", "20", "--load", "6+100uH", "--load", "3"]),
    ("2", "40000", ["--leg-inductor", "4.7", "--to-ground", "2.2", "--supply", "12", "--dcr",
                    "0.01", "--load", "2+5uH", "--load", "0.5+500uH"]),
    ("4", "20000", ["--load", "0.1+5uH"]),  # below -3 dB, then back above it
    # Thiele-Small loudspeakers among the loads, in the order given; the
    # Zobel network chosen for the first loudspeaker, a lossy coil's too.
    ("8", "30000", ["--load", "8", "--speaker", "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41",
                    "--load", "8+68uH", "--speaker",
                    "Re=6.2;Le=0.3mH;fs=38;Qms=3.1;Qes=0.41;L2=0.6mH;R2=9", "--dcr", "0.05"]),
    ("6", "25000", ["--speaker", "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41", "--zobel", "auto",
                    "--btl", "--supply", "24", "--fsw", "400000"]),
    ("4", "20000", ["--speaker", "Re=3.3,Le=0.3mH,fs=900,Qms=1.8,Qes=0.9,L2=0.5mH,R2=4",
                    "--load", "4+25uH", "--zobel", "auto"]),
    # Maxima of 0.0095 dB and less: no peak to show, their heights kept.
    ("4", "20000", ["--load", "4.1+0.2uH", "--load", "4.02+0.01uH"]),
    ("4", "20000", ["--load", "open", "--zobel-r", "0.05", "--zobel-c", "0.1"]),
    ("1e-3", "1e-2", ["--load", "1e-3+1e6uH", "--load", "open", "--zobel-r", "1e-3",
                      "--zobel-c", "1e9", "--supply", "1e-3", "--fsw", "1"]),
    ("1e5", "1e8", ["--load", "1e5+1e-3uH", "--zobel-r", "1e5", "--zobel-c", "1e-8",
                    "--btl", "--supply", "1000", "--fsw", "1e9", "--l-tolerance", "1e-6"]),
]


def seeded_cases(count):
    rng = random.Random(16)
    cases = []
    for _ in range(count):
        R = rng.choice([2, 3, 4, 6, 8, 16])
        F = rng.choice([15000, 20000, 30000, 40000])
        extra = ["--supply", repr(rng.choice([12, 24, 36, 48, 60])), "--rdson",
                 repr(round(rng.uniform(0, 0.2), 3)), "--dcr", repr(round(rng.uniform(0, 0.1), 3)),
                 "--fsw", repr(rng.choice([300e3, 400e3, 600e3])), "--modulation",
                 rng.choice(["AD", "BD"]), "--load", repr(R),
                 "--load", f"{R}+{round(rng.uniform(10, 300), 1)}uH", "--load", "open",
                 "--l-tolerance", repr(rng.choice([5, 10, 20])), "--c-tolerance",
                 repr(rng.choice([5, 10, 20]))]
        if rng.random() < 0.7:
            extra += ["--zobel-r", repr(R * rng.choice([0.5, 1, 2])), "--zobel-c",
                      repr(round(rng.uniform(0.1, 3), 2))]
        if rng.random() < 0.5:
            extra += ["--btl"]
        if rng.random() < 0.5:
            extra += ["--leg-inductor", repr(round(rng.uniform(5, 40), 1)),
                      rng.choice(["--across", "--to-ground"]), repr(round(rng.uniform(0.2, 3), 2))]
        cases.append((repr(R), repr(F), extra))
    return cases


def check_figures():
    """The worked examples, as a designer reads them."""
    def rounds(actual, text, what, digits=None):
        if not isinstance(actual, (int, float)):
            fail(f"figure {what} {text}: {actual!r}")
            return
        mantissa = text.split("e")[0]
        digits = digits or len(re.sub(r"[^0-9]", "", mantissa).lstrip("0"))
        if f"{actual:.{digits}g}" != text and f"{actual:#.{digits}g}" != text:
            fail(f"figure {what} {text}: {actual!r}")

    def report(*args):
        rc, out, err = run(["--json", *args])
        return json.loads(out)

    r = report("--btl", "--supply", "24", "--fsw", "400000", "4", "20000")
    across = r["btl"]["layouts"][0]["ratings"]
    rounds(across["peak_current_A"], "6", "I_pk")
    rounds(across["full_scale_power_W"], "72", "P")
    rounds(across["ripple"]["inductor_App"], "0.6684", "ripple")
    rounds(across["saturation_current_A"], "6.334", "saturation")
    rounds(across["rms_current_A"], "4.247", "RMS")
    rounds(across["capacitors"][0]["rms_current_at_F_A"], "3.012", "capacitor RMS")
    rounds(across["capacitors"][0]["ripple_voltage_Vpp"], "0.148", "capacitor ripple")
    rounds(r["ratings"]["peak_current_A"], "3", "single-ended I_pk")
    rounds(r["ratings"]["ripple"]["inductor_App"], "0.3342", "single-ended ripple")

    rows = report("--load", "8+68uH", "--load", "8", "8", "30000")["loads"]
    rounds(rows[0]["gain_at_F_dB"], "2.55", "speaker gain at F")
    rounds(rows[0]["peak_dB"], "9.35", "speaker peak")
    rounds(rows[0]["peak_Hz"], "3.957e+04", "speaker peak frequency")
    rounds(rows[1]["gain_at_F_dB"], "-2.98", "resistor gain at F")

    r = report("--zobel-r", "4", "--zobel-c", "2.2", "--supply", "24", "4", "20000")
    rounds(r["loads"][3]["peak_dB"], "9.29", "Zobel open peak")
    rounds(r["loads"][3]["peak_Hz"], "1.288e+04", "Zobel open peak frequency")
    rounds(r["loads"][0]["gain_at_F_dB"], "-7.22", "Zobel nominal gain")
    rounds(r["ratings"]["zobel_power_W"], "9.90", "Zobel power")
    if report("4", "20000")["loads"][3]["peak_dB"] != "unbounded":
        fail("the open load without a Zobel is not unbounded")

    t = report("--l-tolerance", "20", "--c-tolerance", "10", "4", "20000")["tolerances"]
    rounds(t["f0_Hz"]["lowest"], "1.740e+04", "lowest f0")
    rounds(t["f0_Hz"]["highest"], "2.356e+04", "highest f0")
    rounds(t["Q"]["lowest"], "0.6145", "lowest Q")
    rounds(t["Q"]["highest"], "0.8321", "highest Q")
    rounds(t["gain_at_F_dB"]["lowest"], "-4.72", "lowest gain")
    rounds(t["gain_at_F_dB"]["highest"], "-1.09", "highest gain")

    o = report("4", "20000")["output"]
    rounds(o["Z_out_at_1kHz_ohm"], "0.2827", "Z_out at 1 kHz")
    rounds(o["Z_out_at_half_F_ohm"], "3.761", "Z_out at 10 kHz")
    rounds(o["phase_at_F_deg"], "-90.04", "phase")
    rounds(o["group_delay_at_DC_s"] * 1e6, "11.22", "group delay at DC")
    rounds(o["group_delay_at_F_s"] * 1e6, "11.29", "group delay at F")


def check_bad_input():
    bad = [
        (["--supply", "0"], "--supply needs a positive voltage"),
        (["--supply", "-24"], "--supply"),
        (["--supply", "x"], "--supply"),
        (["--supply", "inf"], "--supply"),
        (["--supply", "1e309"], "--supply '1e309' is out of range"),
        (["--supply", ""], "--supply"),
        (["--rdson", "-0.1"], "--rdson needs a resistance of 0 ohms or more"),
        (["--rdson", "nan"], "--rdson"),
        (["--zobel-r", "0", "--zobel-c", "1"], "--zobel-r needs a positive resistance"),
        (["--zobel-r", "4", "--zobel-c", "-1"], "--zobel-c needs a positive capacitance"),
        (["--zobel-r", "4", "--zobel-c", "1e-400"], "--zobel-c '1e-400' is out of range"),
        (["--zobel-r", "4"], "--zobel-r needs --zobel-c"),
        (["--zobel-c", "2.2"], "--zobel-c needs --zobel-r"),
        (["--l-tolerance", "0"], "--l-tolerance needs a percentage"),
        (["--l-tolerance", "100"], "--l-tolerance needs a percentage above 0 and below 100"),
        (["--c-tolerance", "-5"], "--c-tolerance"),
        (["--c-tolerance", "150"], "--c-tolerance"),
        (["--c-tolerance", "x"], "--c-tolerance"),
        (["--load", "8+68"], "--load needs"),
        (["--load", "8+-1uH"], "--load needs"),
        (["--load", "8+0uH"], "--load needs"),
        (["--load", "0+68uH"], "--load needs"),
        (["--load", "68uH"], "--load needs"),
        (["--load", "8+uH"], "--load needs"),
        (["--load", "open+68uH"], "--load needs"),
        (["--load", "8+68mH"], "--load needs"),
        (["--load", "8+68uH+1uH"], "--load needs"),
        (["--load", "8+1e999uH"], "--load needs"),
    ]
    for extra, words in bad:
        rc, out, err = run([*extra, "4", "20000"])
        quoted = "needs --" not in words  # a value's problem quotes the value
        if rc != 2 or out or err.count("\n") != 2 or words not in err or quoted and "'" not in err \
                or not err.endswith("Try 'korvane-calc --help' for more information.\n"):
            fail(f"bad input {extra}: exit {rc}, out {out[:40]!r}, err {err!r}")
    # 0 is a good on-resistance; exponents keep their signs inside a load.
    for extra in (["--rdson", "0", "--supply", "24"], ["--load", "1e+1+6.8e+1uH"],
                  ["--load", "+8+68uH"], ["--load", " 8 + 68 uH"]):
        rc, out, err = run(["--json", *extra, "4", "20000"])
        if rc != 0 or err:
            fail(f"good input {extra}: exit {rc}, {err!r}")
        elif extra[0] == "--load":
            row = json.loads(out)["loads"][0]
            if (row["load_ohm"], row["Le_uH"]) not in ((10, 68), (8, 68)):
                fail(f"{extra}: read as {row['load_ohm']} + {row['Le_uH']}")
    # The locale's decimal separator, as for R_TEXT.
    rc, out, err = run(["--json", "--load", "4,7+68,5uH", "--supply", "24,5", "4", "20000"],
                       lang="de_DE.UTF-8")
    if rc != 0 or json.loads(out)["loads"][0]["Le_uH"] != 68.5:
        fail(f"German locale: exit {rc}, {err!r}")
    # The plain two lines never change.
    rc, out, err = run(["4", "20000"])
    if (rc, out, err) != (0, "1.41\n45\n", ""):
        fail(f"plain output: {rc}, {out!r}, {err!r}")


for r_text, f_text, extra in CASES + seeded_cases(10):
    check_case(r_text, f_text, extra)
check_figures()
check_bad_input()
print(f"{len(FAILURES)} failures" if FAILURES else "ratings checked")
sys.exit(1 if FAILURES else 0)
