#!/usr/bin/env python3
"""The report's worst-case currents against ngspice's transient.

For a table of designs the report's worst inductor peak current, inductor
RMS current and capacitor RMS currents (WorstCase.h) are taken from --json,
with the frequency and the load where each happens. The circuit is written
here from the JSON's part values (not from --spice), its switch nodes driven
by a naturally sampled PWM: the sine at that frequency, full modulation,
compared with a triangle carrier at fsw, each crossing found here and
written as a PWL edge. ngspice's transient gives the inductor's highest
current and the RMS currents over a whole period of the sine, which must
agree with the report to 0.5 %.

The report holds the duty fixed over each switching period; the natural
PWM does not. Over this table the two agree to 1.1e-3 (the light load's peak
at 1 kHz, +1.0e-3; every RMS within 5.4e-4): the sidebands of the carrier
that the fixed duty leaves out cost less than the tolerance, which needs no
allowance for them.

How the transient is kept short and exact:
- it starts at the sine's zero crossing with every inductor's current and
  capacitor's voltage at the sine's steady state (phasors computed here)
  plus its DC level, so that only the ripple's own start is left; that dies
  away over 8 time constants of the circuit's slowest mode (the roots of its
  characteristic polynomial, here) before the period measured;
- the inductor's current is piecewise linear but for the slow sine and the
  output's small ripple, and every edge is a time point (a PWL's corners are
  ngspice's breakpoints): the squares are integrated as of straight lines
  between the time points, exact enough at four steps a carrier period;
- the highest current comes at a switching instant, so the carrier's phase
  against the sine is swept (one run per phase) until an instant falls
  within 0.015 rad of the worst phase;
- ngspice looks a PWL's points up from the first at every step, so the run
  is cut into slices of 100 carrier periods, all in one ngspice, each
  starting from the state the one before ended in.
A figure at 20 Hz is a whole period of 20000 (or, at 1.2 MHz, 60000) carrier
periods: most of the check's time (45 to 55 s on two busy cores).

usage: check_worst_case.py KORVANE_CALC
Exits 77 (skipped) when ngspice is missing, and only then.
"""

import cmath
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

CALC = sys.argv[1]
FAILURES = []
TOLERANCE = 5e-3

R_TEXT, F_TEXT = "4", "20000"
COMMON = ["--supply", "24", "--fsw", "400000"]

# The designs: a title, the options, the bridge layout whose ratings are
# checked (None: single-ended). The first three have their worst inductor
# current at 20 Hz into R/2, where the sine is nearly all of it; the light
# loads put the ripple's share of the figures above the tolerance, so that
# a report that drops the ripple, or the Zobel's current, is caught.
DESIGNS = [
    ("single-ended, Zobel", ["--dcr", "0.05", "--zobel-r", "4", "--zobel-c", "2.2", *COMMON],
     None),
    ("single-ended, rds, 1.2 MHz", ["--dcr", "0.05", "--rdson", "0.1", "--supply", "24",
                                    "--fsw", "1200000"], None),
    ("bridge BD in hand, to ground", ["--btl", "--modulation", "BD", "--leg-inductor", "10",
                                      "--to-ground", "0.68", "--dcr", "0.02", *COMMON],
     "in_hand"),
    # The inductor's peak near the resonance, nearly half of it the Zobel's.
    ("single-ended, light load, Zobel", ["--dcr", "0.05", "--zobel-r", "4", "--zobel-c", "2.2",
                                         "--load", "16", *COMMON], None),
    # A band to 1 kHz into 32 ohm: the ripple is a fifth of the inductor's
    # RMS current, most of the capacitor's, and 8 % of the peak.
    ("single-ended, light load, low band", ["--dcr", "0.05", "--load", "32", "--band", "1000",
                                            *COMMON], None),
    ("bridge AD across, loudspeaker", ["--btl", "--dcr", "0.05", "--load", "8+68uH",
                                       "--zobel-r", "8", "--zobel-c", "0.47", *COMMON],
     "across"),
]

EDGE = 1e-3  # the PWL's edges, in carrier periods, centred on each crossing
STEPS = 4  # the transient's largest step, a fraction of the carrier period


def fail(message):
    FAILURES.append(message)


# ---- The circuit, from the JSON ---------------------------------------------


def fitted(value):
    return 0.0 if value in (None, "not fitted") else float(value)


def circuit_of(report, layout):
    """The circuit behind the switch nodes, in SI units."""
    c = {"pvcc": report["supply_V"], "fsw": report["fsw_Hz"],
         "r": report["dcr_ohm"] + (report["rdson_ohm"] or 0), "zobel": None}
    if report["zobel"] is not None:
        c["zobel"] = (report["zobel"]["R_ohm"], report["zobel"]["C_uF"] * 1e-6)
    if layout is None:
        parts = report["parts_in_hand"] or report["window"]
        c.update(bridge=False, L=parts["L_uH"] * 1e-6, C=parts["C_uF"] * 1e-6, Cg=0.0)
        ratings = report["ratings"]
        capacitors = [c["C"]]
    else:
        found = [x for x in report["btl"]["layouts"] if x["layout"] == layout][0]
        c.update(bridge=True, bd=report["btl"]["modulation"] == "BD",
                 L=found["L_per_leg_uH"] * 1e-6, C=fitted(found["C_across_load_uF"]) * 1e-6,
                 Cg=fitted(found["C_each_side_to_ground_uF"]) * 1e-6)
        ratings = found["ratings"]
        capacitors = [x for x in (c["C"], c["Cg"]) if x > 0]
    return c, ratings["worst_case"], capacitors


def states(c, load, w, va, vb):
    """The phasors at w of every inductor's current and capacitor's voltage
    for the switch nodes' phasors va (and vb, a bridge's)."""
    R, Le = load
    s = 1j * w
    y_load = 1 / (R + s * Le)
    y_zobel = 0
    if c["zobel"]:
        y_zobel = 1 / (c["zobel"][0] + 1 / (s * c["zobel"][1]))
    series = c["r"] + s * c["L"]
    if not c["bridge"]:
        shunt = 1 / (s * c["C"] + y_load + y_zobel)
        i = va / (series + shunt)
        v = i * shunt
        return {"l": i, "c": v, "le": v * y_load, "zc": v * y_zobel / (s * c["zobel"][1])
                if c["zobel"] else 0}
    vd, vc = va - vb, (va + vb) / 2
    shunt = 1 / (s * (c["C"] + c["Cg"] / 2) + y_load + y_zobel)
    i_d = vd / (2 * series + shunt)
    v_d = i_d * shunt
    i_c = vc / (series + 1 / (s * c["Cg"])) if c["Cg"] else 0
    v_c = i_c / (s * c["Cg"]) if c["Cg"] else vc
    return {"la": i_d + i_c, "lb": -i_d + i_c, "c": v_d, "cga": v_c + v_d / 2,
            "cgb": v_c - v_d / 2, "le": v_d * y_load,
            "zc": v_d * y_zobel / (s * c["zobel"][1]) if c["zobel"] else 0}


# ---- How long the start takes to die away -----------------------------------


def poly_mul(a, b):
    out = [0.0] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def poly_add(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def roots(coefficients):
    """Roots of sum c_k s^k by Durand-Kerner (a handful, well scaled)."""
    while abs(coefficients[-1]) == 0:
        coefficients = coefficients[:-1]
    n = len(coefficients) - 1
    monic = [x / coefficients[-1] for x in coefficients]
    z = [(0.4 + 0.9j) ** k for k in range(n)]
    for _ in range(500):
        new = []
        for k in range(n):
            value = sum(monic[i] * z[k] ** i for i in range(n + 1))
            others = 1
            for j in range(n):
                if j != k:
                    others *= z[k] - z[j]
            new.append(z[k] - value / others)
        z = new
    return z


def slowest_decay_s(c, load):
    """The longest time constant of the circuit's own modes: the roots of
    1 + (r + sL) Y(s) with Y the shunt (a bridge's differential mode with
    2L and 2r), and a common mode's r + sL + 1/(s Cg)."""
    R, Le = load
    w0 = 1 / math.sqrt(c["L"] * (c["C"] + c["Cg"] / 2))  # s in units of w0
    two = 2 if c["bridge"] else 1
    L, r = two * c["L"] * w0, two * c["r"]
    C = (c["C"] + c["Cg"] / 2) * w0
    # Y = N / D with D = (R + s Le)(1 + s Rz Cz).
    rz, cz = c["zobel"] if c["zobel"] else (0.0, 0.0)
    cz *= w0
    den = poly_mul([R, Le * w0], [1, rz * cz])
    num = poly_add(poly_add(poly_mul([0, C], den), [1, rz * cz]), poly_mul([0, cz], [R, Le * w0]))
    poles = roots(poly_add(den, poly_mul([r, L], num)))
    if c["Cg"]:
        # s^2 L Cg + s r Cg + 1, in units of w0.
        poles += roots([1, c["r"] * c["Cg"] * w0, c["L"] * c["Cg"] * w0 * w0])
    rate = min(-p.real for p in poles) * w0
    return math.inf if rate <= 0 else 1 / rate


# ---- The naturally sampled PWM ----------------------------------------------


def crossings(c, m, periods, sign):
    """The instants where sign * m(t) crosses the carrier, a triangle from 1
    (at t = k / fsw) to -1 (half a period later), over whole carrier
    periods, each with whether the switch node goes high there (the sine
    above the carrier)."""
    fsw = c["fsw"]

    def solve(start, level, slope):
        # level + slope 4 fsw (t - start) = sign m(t): a fixed point of a
        # contraction (|m'| / 4 fsw < 1 / 10), to a double's last bits.
        t = start
        for _ in range(40):
            after = start + (sign * m(t) - level) / (4 * fsw * slope)
            if abs(after - t) <= 1e-15 / fsw:
                return after
            t = after
        return t

    out = []
    for k in range(periods):
        out.append((solve(k / fsw, 1, -1), True))  # the carrier falling from 1
        out.append((solve((k + 0.5) / fsw, -1, 1), False))  # and rising from -1
    return out


def pwl(name, node, c, edges, invert):
    """A PWL source from 0 to PVCC and back through `edges` (or from PVCC,
    inverted); it holds its last level past its last edge."""
    tr = EDGE / c["fsw"]
    hi, lo = (0.0, c["pvcc"]) if invert else (c["pvcc"], 0.0)
    # A pulse narrower than a millionth of the period is left out: its area
    # changes the local mean by less than PVCC / 1e6.
    kept = []
    for t, up in edges:
        if kept and t - kept[-1][0] < 1e-6 / c["fsw"]:
            kept.pop()
        else:
            kept.append((t, up))
    # Each carrier period starts at the carrier's crest, where the switch
    # node is low (the slices start away from the sine's crests). An edge is
    # a ramp centred on its crossing, which keeps each pulse's area; a pulse
    # narrower than the ramps gets steeper ones.
    points = [(0.0, lo)]
    times = [0.0] + [t for t, _ in kept] + [math.inf]
    for i, (t, up) in enumerate(kept):
        half = min(tr, times[i + 1] - times[i], times[i + 2] - times[i + 1]) / 3
        points.append((t - half, points[-1][1]))
        points.append((t + half, hi if up else lo))
    lines = [f"V{name} {node} 0 PWL("]
    for i in range(0, len(points), 4):
        lines.append("+ " + " ".join(f"{t!r} {v!r}" for t, v in points[i:i + 4]))
    lines.append("+ )")
    return "\n".join(lines)


def run_ngspice(text, folder):
    path = os.path.join(folder, "worst.cir")
    with open(path, "w") as f:
        f.write(text)
    done = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True, cwd=folder,
                          timeout=300)
    figures = {}
    for line in done.stdout.splitlines():
        m = re.fullmatch(r"(\S+) = (\S+)", line.strip())
        if m:
            figures[m.group(1)] = float(m.group(2))
    if "rror" in done.stdout + done.stderr:
        fail(f"ngspice fails: {(done.stdout + done.stderr)[-600:]!r}")
    return figures


# ---- The transient ----------------------------------------------------------


class Transient:
    """The circuit driven by the natural PWM, m = sin(2 pi f t + phase)
    from t = 0, each part starting at the sine's steady state plus its DC
    level, so that only the ripple's own start is left to die away over
    `lead`.

    ngspice looks a PWL's points up from the first at every step, which
    makes a long one cost the square of its length: the run is cut into
    slices of whole carrier periods, each its own circuit in one ngspice
    that starts from the state the one before ended in (every inductor's
    current and capacitor's voltage, to 15 digits). A slice starts at a
    carrier's crest, where each switch node is low (or high, inverted),
    and never where |m| > 0.999, whose first edge would come too soon."""

    SLICE = 100  # carrier periods

    def __init__(self, c, load, f, phase):
        self.c, self.load, self.f, self.phase = c, load, f, phase
        R, Le = load
        w = 2 * math.pi * f
        pvcc = c["pvcc"]
        # sin(w t + phase) = Re(-j e^(j phase) e^(j w t)); the switch nodes'
        # local mean is (1 +- m) PVCC / 2.
        sine = -1j * cmath.exp(1j * phase) * pvcc / 2
        x = states(c, load, w, sine, -sine)
        mid = pvcc / 2
        # name: (element line without its ic, the state's initial value, how ngspice prints it)
        self.parts = {}
        self.lines = []

        def inductor(name, a, b, value, initial):
            self.lines.append(f"V{name}s {a} {name}s 0")
            self.parts[name] = (f"L{name} {name}s {b} {value!r}", initial.real, f"i(v{name}s)")

        def capacitor(name, a, b, value, initial):
            self.parts[name] = (f"C{name} {a} {b} {value!r}", initial,
                                f"v({a})" + (f"-v({b})" if b != "0" else ""))

        def leg(side, current):
            if c["r"] > 0:
                self.lines.append(f"Rr{side} sw{side} r{side} {c['r']!r}")
            else:
                self.lines.append(f"Vr{side} sw{side} r{side} 0")
            inductor("l" + side, "r" + side, "out" + side, c["L"], current)

        self.lines.append(f"Vmid mid 0 {mid!r}")
        self.capacitors = []
        if not c["bridge"]:
            leg("a", x["l"])
            self.lines.append("Vcs outa cs 0")
            capacitor("c", "cs", "0", c["C"], mid + x["c"].real)
            self.capacitors.append("vcs")
            a, b = "outa", "mid"
        else:
            leg("a", x["la"])
            leg("b", x["lb"])
            if c["C"]:
                self.lines.append("Vcs outa cs 0")
                capacitor("c", "cs", "outb", c["C"], x["c"].real)
                self.capacitors.append("vcs")
            if c["Cg"]:
                self.lines.append("Vcgs outa cgs 0")
                capacitor("cga", "cgs", "0", c["Cg"], mid + x["cga"].real)
                capacitor("cgb", "outb", "0", c["Cg"], mid + x["cgb"].real)
                self.capacitors.append("vcgs")
            else:
                # Nothing else sets the outputs' common level.
                self.lines += ["Rleaka outa 0 1e9", "Rleakb outb 0 1e9"]
            a, b = "outa", "outb"
        if Le:
            self.lines.append(f"Rload {a} le {R!r}")
            inductor("le", "le", b, Le, x["le"])
        else:
            self.lines.append(f"Rload {a} {b} {R!r}")
        if c["zobel"]:
            self.lines.append(f"Rz {a} z {c['zobel'][0]!r}")
            capacitor("cz", "z", b, c["zobel"][1], x["zc"].real)
        self.squares = ["vlas"] + self.capacitors

    def m(self, t):
        return math.sin(2 * math.pi * self.f * t + self.phase)

    def slice(self, folder, index, k0, k1, measure):
        """Carrier periods k0..k1 (the last may end within a period): the
        circuit's file, and the commands that run it from the state the
        slice before ended in, print the inductor's peak and the squares'
        integrals when `measure`, and keep the state it ends in."""
        c = self.c
        fsw = c["fsw"]
        t0, t1 = k0 / fsw, k1 / fsw
        span = t1 - t0
        periods = math.ceil(k1 - k0)
        lines = [f"* slice {index}"]
        sine = lambda t: self.m(t + t0)
        lines.append(pwl("a", "swa", c, crossings(c, sine, periods, 1), False))
        if c["bridge"]:
            if c["bd"]:
                lines.append(pwl("b", "swb", c, crossings(c, sine, periods, -1), False))
            else:
                lines.append(pwl("b", "swb", c, crossings(c, sine, periods, 1), True))
        lines += self.lines
        for name, (line, initial, _) in self.parts.items():
            lines.append(f"{line} ic={initial!r}")
        lines += [".option gear", ".end", ""]
        path = os.path.join(folder, f"slice{index}.cir")
        with open(path, "w") as f:
            f.write("\n".join(lines))
        commands = [f"source {path}"]
        if index:
            commands += [f"alter @{line.split()[0].lower()}[ic] = $state_{name}"
                         for name, (line, _, _) in self.parts.items()]
        step = 1 / (STEPS * fsw)
        commands += [f"tran {step!r} {span!r} 0 {step!r} uic", "let last = length(time) - 1"]
        for name, (_, _, expression) in self.parts.items():
            commands += [f"let state = ({expression})[last]", f'set state_{name} = "$&state"']
        if measure:
            commands += [f"let s{index}_peak = vecmax(i(vlas))", f"print s{index}_peak"]
            # The squares' integrals, each current taken as linear between
            # the time points: it is piecewise linear but for the slow sine
            # and the output's small ripple, and every edge is a time point.
            commands += ["let h = time[1,last] - time[0,last-1]"]
            for k, sense in enumerate(self.squares):
                commands += [f"let x0 = i({sense})[0,last-1]", f"let x1 = i({sense})[1,last]",
                             f"let s{index}_square{k} = mean(h * (x0 * x0 + x0 * x1 + x1 * x1))"
                             " * length(h) / 3", f"print s{index}_square{k}"]
        return commands + ["destroy all", "remcirc"]

    def run(self, folder, lead, periods):
        """The peak and the RMS values over `periods` of the sine after `lead`."""
        fsw = self.c["fsw"]
        k_lead = math.ceil(lead * fsw)
        while abs(self.m(k_lead / fsw)) > 0.999:
            k_lead += 1
        k_end = k_lead + periods / self.f * fsw  # whole periods of the sine
        bounds = [0, k_lead, k_end]
        for k in range(self.SLICE, math.ceil(k_end), self.SLICE):
            if abs(self.m(k / fsw)) <= 0.999:
                bounds.append(k)
        bounds = sorted(set(bounds))
        # One ngspice for all the slices: its start costs as much as a slice.
        commands = [".control", "set numdgt=15"]
        measured = []
        for index, (k0, k1) in enumerate(zip(bounds, bounds[1:])):
            commands += self.slice(folder, index, k0, k1, k0 >= k_lead)
            if k0 >= k_lead:
                measured.append(index)
        got = run_ngspice("\n".join(["* the worst case under a naturally sampled PWM",
                                      *commands, ".endc", ".end", ""]), folder)
        peak = max(got.get(f"s{index}_peak", math.nan) for index in measured)
        duration = (k_end - k_lead) / fsw
        return peak, [math.sqrt(sum(got.get(f"s{index}_square{k}", math.nan)
                                    for index in measured) / duration)
                      for k in range(len(self.squares))]


def figures_of(worst, capacitors):
    """The figures checked: (what, the report's figure, the transient's
    figure: "peak" or the index of an RMS)."""
    out = [("inductor peak", worst["inductor_peak_A"], "peak"),
           ("inductor RMS", worst["inductor_rms_A"], 0)]
    for k, (C, figure) in enumerate(zip(capacitors, worst["capacitors"])):
        if abs(figure["C_uF"] * 1e-6 - C) > 1e-12 * C:
            fail(f"capacitor {k}: {figure['C_uF']} uF in the worst case, {C * 1e6} uF fitted")
        out.append((f"capacitor {figure['C_uF']} uF RMS", figure["rms_A"], k + 1))
    return out


def check(title, options, layout, folder):
    args = [CALC, "--report", "--json", *options, R_TEXT, F_TEXT]
    done = subprocess.run(args, capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8"))
    if done.returncode != 0:
        fail(f"korvane-calc exit {done.returncode}: {done.stderr!r}")
        return
    c, worst, capacitors = circuit_of(json.loads(done.stdout), layout)
    groups = {}
    for what, figure, measured in figures_of(worst, capacitors):
        key = (figure["f_Hz"], figure["load_ohm"], figure["load_Le_uH"])
        groups.setdefault(key, []).append((what, figure["value"], measured))
    for (f, R, Le), wanted in groups.items():
        load = (R, Le * 1e-6)
        # What the start leaves, at most the ripple it started without, has
        # died away to e^-8 (3e-4) of it.
        lead = 8 * slowest_decay_s(c, load)
        # The inductor's highest current comes at a switching instant: the
        # carrier's phase against the sine's is swept in steps of 0.03 rad
        # at most, so that one falls within 0.015 rad of the worst phase,
        # which leaves the peak within about 1e-4 of its envelope.
        spacing = 2 * math.pi * f / c["fsw"]
        copies = math.ceil(spacing / 0.03) if any(m == "peak" for _, _, m in wanted) else 1
        peak, squares = -math.inf, None
        for j in range(copies):
            run = Transient(c, load, f, j * spacing / copies)
            got_peak, rms = run.run(folder, lead, 1)
            peak = max(peak, got_peak)
            squares = [x * x / copies + (squares[k] if squares else 0) for k, x in enumerate(rms)]
        for what, want, measured in wanted:
            got = peak if measured == "peak" else math.sqrt(squares[measured])
            print(f"{title}: {what} at {f:.6g} Hz into {R} ohm"
                  + (f" + {Le} uH" if Le else "")
                  + f": report {want:.6g}, ngspice {got:.6g} ({(got - want) / want:+.2e})")
            if not abs(got - want) <= TOLERANCE * want:
                fail(f"{title}: {what} at {f} Hz into {R} ohm: report {want}, ngspice {got}")


def main():
    if shutil.which("ngspice") is None:
        print("ngspice is missing: skipped")
        return 77
    with tempfile.TemporaryDirectory() as folder:
        for title, options, layout in DESIGNS:
            check(title, options, layout, folder)
    print(f"{len(DESIGNS)} designs, {len(FAILURES)} failures")
    for message in FAILURES:
        print(message)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
