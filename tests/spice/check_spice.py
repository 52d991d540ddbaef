#!/usr/bin/env python3
"""korvane-calc --spice run by ngspice, against the report and the circuit.

For a table of designs the netlist is run with `ngspice -b`, and what it
prints is compared with the report's --json figures: every filter and load's
DC gain, gain at F, -3 dB frequency and peak, the attenuations at the ripple
frequencies, to a relative 1e-6 (gains as magnitudes). The transient's ripple
(inductor current, capacitor voltages) is compared, to 0.5 %, with the
periodic steady state summed here from the switch nodes' Fourier series
through the circuit's impedances, independently of the simulator's time
steps; at duty 0.5 the report's own steady ripple (where its worst over the
modulation is at m = 0) is held against the transient to 0.5 %, and the
textbook ripple of its ratings, about 2 % away, to 3 %.

usage: check_spice.py KORVANE_CALC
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

# The designs: a title, the options, and the duty the netlist's transient
# is run at (its `.param duty`; None: 0.5, and the ripple not compared).
DESIGNS = [
    ("single-ended, default loads", ["--fsw", "400000", "--supply", "24"], 0.5),
    # Typed with the Russian locale's decimal comma: the netlist's numbers
    # keep their point.
    ("single-ended with DCR, loudspeaker, Zobel, open, Russian locale",
     ["--dcr", "0,05", "--load", "8+68uH", "--load", "open", "--load", "4", "--load", "2,5",
      "--zobel-r", "8", "--zobel-c", "0,47", "--fsw", "400000", "--supply", "24"], 0.3),
    # The nominal 4 ohm is no row of the tables: the netlist adds it for the
    # attenuation and the ripple.
    ("parts in hand, bridge AD", ["--inductor", "47", "--capacitor", "1.5", "--dcr", "0.02",
                                  "--btl", "--load", "8", "--load", "open", "--fsw", "300000",
                                  "--supply", "30"], 0.5),
    ("bridge BD in hand, both capacitors", ["--modulation", "BD", "--leg-inductor", "22",
                                            "--across", "0.47", "--to-ground", "2.2", "--dcr",
                                            "0.5", "--load", "8+68uH", "--load", "4", "--fsw",
                                            "400000", "--supply", "24"], 0.25),
    ("bridge BD, common mode at duty 0.5", ["--modulation", "BD", "--leg-inductor", "22",
                                            "--to-ground", "2.2", "--dcr", "0.5", "--load", "4",
                                            "--fsw", "400000", "--supply", "24"], 0.5),
    # Loudspeakers as their Thiele-Small parts, one with the lossy coil, and a
    # Zobel network across each.
    ("single-ended, Thiele-Small loudspeakers, Zobel",
     ["--dcr", "0.03", "--speaker", "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41", "--speaker",
      "Re=3.3,Le=120uH,fs=55,Qms=5,Qes=0.5,L2=200uH,R2=4", "--load", "4", "--zobel-r", "6.8",
      "--zobel-c", "1", "--fsw", "400000", "--supply", "24"], 0.5),
    # Without any resistance the common mode never settles, and the ripple is
    # not compared: the transient must still run to its end.
    ("bridge BD without DCR, default loads", ["--btl", "--modulation", "BD", "--fsw", "400000",
                                              "--supply", "24"], None),
]
R_TEXT, F_TEXT = "4", "20000"

# The circuits whose steady ripple in the report was held against ngspice.
STEADY_COMPARED = []

TRANSITION = 1e-4  # the netlist's edges, in periods


def fail(message):
    FAILURES.append(message)


def load_name(load, le, thiele_small=None):
    if load == "open":
        return "open"

    def word(value):
        text = repr(float(value))
        if text.endswith(".0"):
            text = text[:-2]
        return text.replace(".", "p").replace("-", "m").replace("+", "")

    name = word(load) + "ohm"
    if le:
        name += "_" + word(le) + "uh"
    if thiele_small:
        name += "_fs" + word(thiele_small["fs_Hz"]) + "hz"
    return name


def run_ngspice(netlist, duty):
    text = re.sub(r"^\.param duty=.*$", f".param duty={duty or 0.5}", netlist, flags=re.M)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "design.cir")
        with open(path, "w") as f:
            f.write(text)
        done = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True,
                              cwd=folder, timeout=300)
    figures = {}
    for line in done.stdout.splitlines():
        m = re.fullmatch(r"(\S+) = (\S+)", line.strip())
        if m:
            figures[m.group(1)] = float(m.group(2))
    if "rror" in done.stdout + done.stderr and "rror" not in netlist:
        fail(f"ngspice reports an error: {done.stderr[-400:]!r}")
    return figures


def close_db(name, got, want):
    # A relative 1e-6 of the magnitude.
    if got is None or abs(got - want) > 20 * math.log10(1 + 1e-6):
        fail(f"{name}: ngspice {got}, report {want}")


def close_rel(name, got, want, tolerance=1e-6):
    if got is None or abs(got - want) > tolerance * abs(want):
        fail(f"{name}: ngspice {got}, report {want}")


def compare_rows(prefix, rows, sim):
    for row in rows:
        circuit = prefix + "_" + load_name(row["load_ohm"], row["Le_uH"], row.get("thiele_small"))
        get = lambda figure: sim.get(f"{circuit}_{figure}")
        close_db(circuit + " DC gain", get("dc_gain_db"), row["dc_gain_dB"])
        close_db(circuit + " gain at F", get("gain_at_f_db"), row["gain_at_F_dB"])
        close_rel(circuit + " -3 dB", get("f_minus3db_hz"), row["f_minus3dB_Hz"])
        if row["peak_dB"] is None:
            if get("peak_db") is None or get("peak_db") > 0.01:
                fail(f"{circuit}: flat in the report, ngspice peak {get('peak_db')}")
        elif row["peak_dB"] == "unbounded":
            # The sweep's point nearest the pole.
            if get("peak_db") is None or get("peak_db") < 40:
                fail(f"{circuit}: unbounded in the report, ngspice peak {get('peak_db')}")
            close_rel(circuit + " peak at", get("peak_hz"), row["peak_Hz"], 1e-4)
        else:
            close_db(circuit + " peak", get("peak_db"), row["peak_dB"])
            # Below the report's 0.01 dB a maximum is too flat to be placed
            # from gains rounded to doubles: 1e-5 dB high, it moves by a
            # relative 1e-5 for a gain's last bit.
            if row["peak"]:
                close_rel(circuit + " peak at", get("peak_hz"), row["peak_Hz"])


def compare_response(report, sim):
    compare_rows("se", report["loads"], sim)
    nominal = load_name(report["R_ohm"], 0)
    if report["attenuation_at_fsw_dB"] is not None:
        close_db("se attenuation", sim.get(f"se_{nominal}_attenuation_db"),
                 report["attenuation_at_fsw_dB"])
    if report["btl"] is None:
        return
    for layout in report["btl"]["layouts"]:
        prefix = "bridge_" + layout["layout"]
        compare_rows(prefix, layout["differential"]["loads"], sim)
        if layout["differential"]["attenuation_dB"] is not None:
            close_db(prefix + " attenuation", sim.get(f"{prefix}_{nominal}_attenuation_db"),
                     layout["differential"]["attenuation_dB"])
        if layout["common_mode"]["attenuation_at_fsw_dB"] is not None:
            close_db(prefix + " common mode", sim.get(f"{prefix}_cm_attenuation_db"),
                     layout["common_mode"]["attenuation_at_fsw_dB"])


# The periodic steady state by harmonics. A switch node high for `width` of
# the period T, centred on T/2, with edges of TRANSITION periods: its n-th
# harmonic's phasor (v(t) = sum Re(A_n e^(j n w t))).
def pulse_harmonic(n, width, high_level, low_level):
    x = math.pi * n * TRANSITION
    edges = math.sin(x) / x
    a = 2 * (high_level - low_level) * math.sin(math.pi * n * width) / (math.pi * n)
    return a * edges * cmath.exp(-1j * math.pi * n)


def parallel(*admittances):
    return 1 / sum(admittances)


def peak_to_peak(phasors, instants):
    values = []
    for t in instants:  # in periods
        z = cmath.exp(2j * math.pi * t)
        zn = z
        total = 0
        for a in phasors:
            total += (a * zn).real
            zn *= z
        values.append(total)
    return max(values) - min(values)


def steady_ripple(report, duty):
    """Peak-to-peak ripples of the nominal load's circuits: {circuit: {figure: value}}."""
    pvcc = report["supply_V"]
    fsw = report["fsw_Hz"]
    r_load = report["R_ohm"]
    dcr = report["dcr_ohm"]
    zobel = report["zobel"]
    nominal = load_name(r_load, 0)
    w = 2 * math.pi * fsw
    harmonics_i, harmonics_v = 6000, 400
    grid = [k / 500 for k in range(500)]
    results = {}

    def zobel_admittance(s):
        if zobel is None:
            return 0
        return 1 / (zobel["R_ohm"] + 1 / (s * zobel["C_uF"] * 1e-6))

    # Single-ended: the half bridge through r + sL into C || R || Zobel.
    L = report["filter_L_uH"] * 1e-6
    C = report["filter_C_uF"] * 1e-6
    currents, voltages = [], []
    for n in range(1, harmonics_i + 1):
        s = 1j * w * n
        shunt = parallel(s * C, 1 / r_load, zobel_admittance(s))
        i = pulse_harmonic(n, duty, pvcc, 0) / (dcr + s * L + shunt)
        currents.append(i)
        if n <= harmonics_v:
            voltages.append(i * shunt)
    edges = [0.5 - duty / 2, 0.5 + duty / 2]
    results[f"se_{nominal}"] = {"inductor_ripple_app": peak_to_peak(currents, edges + grid[::10]),
                                "c_ripple_vpp": peak_to_peak(voltages, grid)}
    if report["btl"] is None:
        return results

    bd = report["btl"]["modulation"] == "BD"
    for layout in report["btl"]["layouts"]:
        L = layout["L_per_leg_uH"] * 1e-6
        ca = layout["C_across_load_uF"]
        cg = layout["C_each_side_to_ground_uF"]
        ca = 0 if ca == "not fitted" or ca is None else ca * 1e-6
        cg = 0 if cg == "not fitted" or cg is None else cg * 1e-6
        leg_current, across, to_ground = [], [], []
        for n in range(1, harmonics_i + 1):
            s = 1j * w * n
            vp = pulse_harmonic(n, duty, pvcc, 0)
            # AD: the complement; BD: high for 1 - duty around the same instant.
            vn = pulse_harmonic(n, 1 - duty, pvcc, 0) if bd else -vp
            vd = vp - vn
            vcm = (vp + vn) / 2
            z_d = parallel(s * (ca + cg / 2), 1 / r_load, zobel_admittance(s))
            i_d = vd / (2 * (dcr + s * L) + z_d)
            i_cm = vcm / (dcr + s * L + 1 / (s * cg)) if cg else 0
            leg_current.append(i_d + i_cm)
            if n <= harmonics_v:
                across.append(i_d * z_d)
                to_ground.append(i_d * z_d / 2 + (i_cm / (s * cg) if cg else 0))
        instants = sorted({0.5 - duty / 2, 0.5 + duty / 2, duty / 2, 1 - duty / 2})
        figures = {"inductor_ripple_app": peak_to_peak(leg_current, instants + grid[::10])}
        if ca:
            figures["c_across_ripple_vpp"] = peak_to_peak(across, grid)
        if cg:
            figures["c_to_ground_ripple_vpp"] = peak_to_peak(to_ground, grid)
        results[f"bridge_{layout['layout']}_{nominal}"] = figures
    return results


def textbook(report):
    """The report's ratings by the circuit they rate."""
    nominal = load_name(report["R_ohm"], 0)
    found = {f"se_{nominal}": report["ratings"]}
    if report["btl"] is not None:
        for layout in report["btl"]["layouts"]:
            found[f"bridge_{layout['layout']}_{nominal}"] = layout["ratings"]
    return found


def compare_ripple(report, sim, duty):
    if duty is None:
        for circuit, figures in steady_ripple(report, 0.5).items():
            for figure in figures:
                if not math.isfinite(sim.get(f"{circuit}_{figure}", math.nan)):
                    fail(f"{circuit} {figure}: ngspice gives none")
        return
    exact = steady_ripple(report, duty)
    ratings = textbook(report)
    for circuit, figures in exact.items():
        for figure, value in figures.items():
            got = sim.get(f"{circuit}_{figure}")
            # A ripple that vanishes (BD's difference at duty 0.5) is 0 but
            # for the simulator's rounding and the netlist's leaks.
            if got is None or abs(got - value) > 5e-3 * abs(value) + 1e-6:
                fail(f"{circuit} {figure}: ngspice {got}, harmonic sum {value}")
        rating = ratings[circuit]["ripple"]
        # The report's own steady ripple, at its worst over the modulation:
        # where that worst is at m = 0 (each leg at duty 0.5), the
        # simulator's transient at duty 0.5 must give it.
        steady = ratings[circuit].get("steady_ripple")
        if duty == 0.5 and steady is not None and steady["inductor_App"]["m"] == 0:
            got = sim.get(f"{circuit}_inductor_ripple_app")
            want = steady["inductor_App"]["value"]
            if got is None or abs(got - want) > 5e-3 * want:
                fail(f"{circuit}: ngspice ripple {got}, the report's steady ripple {want}")
            STEADY_COMPARED.append(circuit)
        if duty == 0.5 and (circuit.startswith("se_") or report["btl"]["modulation"] == "AD"
                            or rating["common_mode_App"] is not None):
            got = figures["inductor_ripple_app"]
            if abs(got - rating["inductor_App"]) > 0.03 * rating["inductor_App"]:
                fail(f"{circuit}: ripple {got} far from the report's {rating['inductor_App']}")


def main():
    if shutil.which("ngspice") is None:
        print("ngspice is missing: skipped")
        return 77
    with tempfile.TemporaryDirectory() as folder:
        for title, options, duty in DESIGNS:
            before = len(FAILURES)
            path = os.path.join(folder, "n.cir")
            args = [CALC, "--json", *options, "--spice", path, R_TEXT, F_TEXT]
            russian = "Russian" in title
            env = dict(os.environ, LC_ALL="ru_RU.UTF-8" if russian else "C.UTF-8")
            done = subprocess.run(args, capture_output=True, text=True, env=env)
            if done.returncode != 0:
                fail(f"{title}: korvane-calc exit {done.returncode}: {done.stderr!r}")
                continue
            report = json.loads(done.stdout)
            report["filter_L_uH"] = (report["parts_in_hand"] or report["window"])["L_uH"]
            report["filter_C_uF"] = (report["parts_in_hand"] or report["window"])["C_uF"]
            with open(path) as f:
                netlist = f.read()
            sim = run_ngspice(netlist, duty)
            compare_response(report, sim)
            compare_ripple(report, sim, duty)
            for message in FAILURES[before:]:
                print(f"{title}: {message}")
    if not STEADY_COMPARED:
        fail("no design held the report's steady ripple against ngspice")
    print(f"{len(DESIGNS)} designs, {len(STEADY_COMPARED)} steady ripples compared, "
          f"{len(FAILURES)} failures")
    return 1 if FAILURES else 0


sys.exit(main())
